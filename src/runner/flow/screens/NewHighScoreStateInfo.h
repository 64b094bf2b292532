/*
 * Carries the callback that NewHighscoreSlice runs after navigating back.
 */
#pragma once

#include "core/Event.h"
#include "ui/navigation/StateInfo.h"

namespace VORN::Tarnox {

struct NewHighScoreStateInfo : StateInfo {
    Delegate<> CloseCallback;
};

} // namespace VORN::Tarnox
