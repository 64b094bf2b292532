/*
 * Turns a changing condition into signals for one hint. Hiding is announced every time, showing
 * only from the hidden state, so Initialize, which hides the hint, has to come before the first
 * active condition.
 */
#include "runner/session/RunHintListener.h"

namespace VORN::Tarnox {

void RunHintListener::Initialize(RunHint hint) {
    _hint = std::move(hint);
    HideHint();
}

void RunHintListener::HideHint() {
    _currentState = State::Hidden;
    OnHintStateChanged.Raise(false);
}

void RunHintListener::OnConditionChanged(bool active) {
    if (!active) {
        HideHint();
    } else if (_currentState == State::Hidden) {
        _currentState = State::ReadyToShow;
        OnHintStateChanged.Raise(true);
    }
}

} // namespace VORN::Tarnox
