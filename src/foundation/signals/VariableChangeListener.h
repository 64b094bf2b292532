/*
 * Subscribes to a variable's change event on enabling, unsubscribes on disabling, and passes
 * values through a virtual handler that derived listeners can extend.
 */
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
        // Remembered apart from _variable, so that OnDisable unsubscribes from the same variable
        // even when SetVariable has been called since.
        _subscribed = _variable;
        if (!_subscribed) {
            return;
        }
        // The call through this member pointer is virtual, so an override receives the change.
        _subscribed->OnChanged.Add(this, &VariableChangeListener::HandleChange);
        // The event reports later changes only, so this brings the responses in line with the
        // value held now.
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

} // namespace VORN
