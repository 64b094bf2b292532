/*
 * Stores and announces variable values, and gives a scene object an integer of its own in place of
 * a shared asset. The integer setter notes the step before it hands over to the base. A local
 * reference must be initialized first, since its reads and writes go to the variable made there.
 */
#include "foundation/signals/EventVariable.h"

#include "core/EngineLog.h"
#include "foundation/signals/VariableListeners.h"

namespace VORN {

void BoolVariable::Raise(bool value) {
    _value = value;
    OnChanged.Raise(value);
}

void IntVariable::SetValue(int value) {
    // Computed before the base replaces _value: going from 5 to 3 gives -2, and setting 5 again
    // gives 0. The 64-bit subtraction cannot overflow.
    Delta = static_cast<int>(std::int64_t{value} - _value);
    EventVariable::SetValue(value);
}

void LocalIntReference::Initialize(SceneObject& root) {
    const Shared<IntVariable> previous = std::exchange(_instance, New<IntVariable>());
    root.ForEachComponentInChildren<IntVariableChangeListener>([&](IntVariableChangeListener& listener) {
        const IntVariable* followed = listener.Variable();
        // The second test finds listeners that an earlier Initialize has already moved to the old
        // private variable.
        if (followed == _variable || (previous && followed == previous.get())) {
            listener.SetVariable(_instance);
        }
    });
}

int LocalIntReference::Value() const {
    if (!_instance) {
        EngineLog::Error("Attempting to access uninitialized LocalVariable");
        return 0;
    }
    return _instance->Value();
}

void LocalIntReference::SetValue(int value) {
    if (!_instance) {
        EngineLog::Error("Attempting to set uninitialized LocalVariable");
        return;
    }
    _instance->SetValue(value);
}

VORN_REFLECT(BoolVariable, EventVariable<bool>) {
    METHOD(Raise);
}

VORN_REFLECT(IntVariable, EventVariable<int>) {}
VORN_REFLECT(FloatVariable, EventVariable<float>) {}
VORN_REFLECT(StringVariable, EventVariable<std::string>) {}
VORN_REFLECT(Vector3Variable, EventVariable<Vec3>) {}

VORN_REFLECT(LocalIntReference) {
    FIELD(_variable);
}

} // namespace VORN
