/*
 * Registers the pairing of a card state with its visual group for reflection, and the names of the
 * states themselves.
 */
#include "meta/challenges/screens/StateVisualsMap.h"

#include "core/Reflect.h"
#include "meta/challenges/ChallengeManager.h"
#include "meta/store/ModularRewardWidget.h"

#include <fmt/format.h>

namespace VORN::Tarnox {

VORN_REFLECT(StateVisualsMap) {
    FIELDS(State, StateVisualsRoot);
}

VORN_ENUM(EventState, Locked, InProgress, Completed, Elite, Ended, Gated, RefreshNeed);

} // namespace VORN::Tarnox
