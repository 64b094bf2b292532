/*
 * Registers an upgrade's parts, its animations with their priority and its switch for the optional
 * base model as reflected fields of a data asset.
 */
#include "meta/crew/display/BoardUpgradeConfig.h"

#include <algorithm>
#include <ranges>

#include "meta/crew/display/MenuCharacter.h"
#include "meta/crew/display/MenuHoverboardController.h"

namespace VORN::Tarnox {

VORN_REFLECT(BoardUpgradeConfig, DataAsset) {
    FIELDS(DisableOptionalBaseModel, ModelAdditions, MenuAdditions, RunAdditions, ThumbnailAdditions);
    FIELDS(AnimationPriority, RunAnimationData, MenuIntroAnimations, MenuIdleAnimations, MenuUnlockAnimations);
}

} // namespace VORN::Tarnox
