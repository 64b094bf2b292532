/*
 * Gives one object hierarchy a private integer: Initialize makes it and points the matching
 * listeners at it, after which reads and writes pass straight through. Before that, a read yields
 * 0 and a write is dropped.
 */
#include "foundation/signals/LocalIntReference.h"

#include "core/EngineLog.h"
#include "foundation/signals/IntVariableChangeListener.h"

namespace VORN {

void LocalIntReference::Initialize(SceneObject& root) {
    // The old variable is kept for the comparison below, so that a second call can move its
    // listeners on to the new one.
    const Shared<IntVariable> previous = std::exchange(_instance, New<IntVariable>());
    root.ForEachComponentInChildren<IntVariableChangeListener>([&](IntVariableChangeListener& listener) {
        const IntVariable* followed = listener.Variable();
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

VORN_REFLECT(LocalIntReference) {
    FIELD(_variable);
}

} // namespace VORN
