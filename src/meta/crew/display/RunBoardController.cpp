/*
 * Finds the run animation data of a board from its own field and a set of upgrade configurations.
 */
#include "meta/crew/display/RunBoardController.h"

#include <algorithm>
#include <ranges>

#include "meta/crew/display/MenuCharacter.h"
#include "meta/crew/display/MenuHoverboardController.h"

namespace VORN::Tarnox {

Ref<HoverboardAnimationData> RunBoardController::GetRunAnimationData(const BoardUpgradeConfigs& configs) const {
    // The member pointer names the field that ByPriority reads from a configuration.
    return ByPriority(_runAnimationData, configs, &BoardUpgradeConfig::RunAnimationData);
}
VORN_REFLECT(RunBoardController, BoardController) {
    FIELD(_runAnimationData);
}

} // namespace VORN::Tarnox
