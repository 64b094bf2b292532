#pragma once

#include "core/Math.h"
#include "engine/scene/EngineEvent.h"

namespace VORN {

using BoolEvent = EngineEvent<bool>;
using IntEvent = EngineEvent<int>;
using FloatEvent = EngineEvent<float>;
using StringEvent = EngineEvent<std::string>;

/// An asset that holds one value and announces its changes. It starts with its authored value and keeps what it was
/// last given until the game ends. A kind of asset is made by deriving, as the ones below do.
template <class T>
class EventVariable : public DataAsset {
public:
    using ValueType = T;
    using OnChangedEvent = EngineEvent<T>;

    virtual const T& Value() const { return _value; }
    /// Raises `OnChanged` only when the value differs.
    virtual void SetValue(T value) {
        const bool changed = !(_value == value);
        _value = value;
        if (changed) {
            OnChanged.Raise(value);
        }
    }

    static void Describe(TypeBuilder<EventVariable>& type) {
        type.template Base<DataAsset>().Abstract();
        FIELDS(_value, OnChanged);
        METHOD(SetValue);
    }

    OnChangedEvent OnChanged;
    /// The last step of an IntVariable; for other kinds, whatever their users put here.
    int Delta = 0;

protected:
    T _value{};
};

class BoolVariable : public EventVariable<bool> {
public:
    /// Sets the value and announces it even when it has not changed.
    void Raise(bool value);
};

class IntVariable : public EventVariable<int> {
public:
    void SetValue(int value) override;
};

class FloatVariable : public EventVariable<float> {};
class StringVariable : public EventVariable<std::string> {};
class Vector3Variable : public EventVariable<Vec3> {};

/// A field that data fills with either a constant or a variable; the variable wins.
template <class VariableType>
struct VariableReference {
    using T = typename VariableType::ValueType;

    T Value() const { return Variable ? Variable->Value() : Constant; }
    operator T() const { return Value(); }
    void SetValue(T value) {
        if (Variable) {
            Variable->SetValue(value);
        } else {
            Constant = value;
        }
    }

    static void Describe(TypeBuilder<VariableReference>& type) { FIELDS(Constant, Variable); }

    T Constant{};
    Ref<VariableType> Variable;
};

using BoolReference = VariableReference<BoolVariable>;
using IntReference = VariableReference<IntVariable>;
using FloatReference = VariableReference<FloatVariable>;
using Vector3Reference = VariableReference<Vector3Variable>;

class SceneObject;

/// A counter of one instance's own. In data, it and the listeners below it name the same variable asset, which only
/// stands in for the private variable that `Initialize` makes.
class LocalIntReference {
public:
    /// Starts at 0. Listeners under `root` follow the private variable from the next time that they are enabled.
    void Initialize(SceneObject& root);

    /// Before `Initialize`, these log an error.
    int Value() const;
    void SetValue(int value);

private:
    VORN_REFLECTED;

    Ref<IntVariable> _variable;
    Shared<IntVariable> _instance;
};

} // namespace VORN
