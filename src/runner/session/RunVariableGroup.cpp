/*
 * Feeds each amount to the total and to one of its two parts, picked by _isOnBoard. Reset clears
 * the amounts but keeps that flag, and announces all three toggles again.
 */
#include "runner/session/RunVariableGroup.h"

namespace VORN::Tarnox {

void RunVariableGroup::Add(float value) {
    Current.Add(value);
    (_isOnBoard ? OnBoard : OnRunning).Add(value);
}

void RunVariableGroup::SetIsOnBoard(bool active) {
    _isOnBoard = active;
    OnBoard.Toggle(active);
    OnRunning.Toggle(!active);
}

void RunVariableGroup::Reset() {
    Current.Reset();
    OnBoard.Reset();
    OnRunning.Reset();
    Current.Toggle(true);
    SetIsOnBoard(_isOnBoard);
}

} // namespace VORN::Tarnox
