/*
 * Keeps one running amount and an active flag, and signals after every call, even when the value
 * stays the same.
 */
#include "runner/session/RunSessionVariable.h"

namespace VORN::Tarnox {

void RunSessionVariable::Add(float value) {
    _value += value;
    OnChanged.Raise();
}

void RunSessionVariable::Reset() {
    _value = 0;
    OnChanged.Raise();
}

void RunSessionVariable::Toggle(bool active) {
    _isActive = active;
    Activate();
}

} // namespace VORN::Tarnox
