#pragma once

#include "engine/scene/Component.h"
#include "foundation/signals/EventVariable.h"

namespace VORN {

/// While enabled, passes a variable's changes on to responses wired in data.
template <class VariableType>
class VariableChangeListener : public Component {
public:
    Ref<VariableType> Variable() const { return _variable; }
    /// Takes effect when the listener is next enabled.
    void SetVariable(Ref<VariableType> variable) { _variable = variable; }

    static void Describe(TypeBuilder<VariableChangeListener>& type) {
        type.template Base<Component>().Abstract();
        FIELDS(_variable, _triggerWhenEnabled, _onChanged);
    }

protected:
    using T = typename VariableType::ValueType;

    virtual void HandleChange(T value) { _onChanged.Raise(value); }

private:
    void OnEnable() override {
        _subscribed = _variable;
        if (!_subscribed) {
            return;
        }
        _subscribed->OnChanged.Add(this, &VariableChangeListener::HandleChange);
        if (_triggerWhenEnabled) {
            HandleChange(_subscribed->Value());
        }
    }

    void OnDisable() override {
        if (_subscribed) {
            _subscribed->OnChanged.Remove(this, &VariableChangeListener::HandleChange);
        }
    }

    Ref<VariableType> _variable;
    Ref<VariableType> _subscribed;
    bool _triggerWhenEnabled = true;
    EngineEvent<T> _onChanged;
};

class IntVariableChangeListener final : public VariableChangeListener<IntVariable> {};
class FloatVariableChangeListener final : public VariableChangeListener<FloatVariable> {};

class BoolVariableChangeListener final : public VariableChangeListener<BoolVariable> {
private:
    VORN_REFLECTED;

    void HandleChange(bool value) override;

    EngineEvent<> _onTrue;
    EngineEvent<> _onFalse;
};

/// Makes each of its actions depend on a flag.
class ConditionalTrigger final : public Component {
public:
    struct Trigger {
        /// Without one, the action always runs.
        Ref<BoolVariable> Variable;
        bool Value = false;
        EngineEvent<> Action;
    };

    void Execute();

private:
    VORN_REFLECTED;

    std::vector<Trigger> _triggers;
};

/// Chooses between two responses by a flag.
class BoolConditionalExpression final : public Component {
public:
    void Evaluate();

private:
    VORN_REFLECTED;

    Ref<BoolVariable> _variable;
    EngineEvent<> _onTrue;
    EngineEvent<> _onFalse;
};

} // namespace VORN
