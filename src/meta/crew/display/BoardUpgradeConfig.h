#pragma once

#include "engine/scene/Object.h"
#include "meta/crew/animation/AnimatorStateConstraints.h"
#include "meta/crew/animation/HoverboardAnimationData.h"
#include "meta/crew/display/BoardAddition.h"
#include "meta/crew/display/MenuModelTransformOffset.h"

namespace VORN::Tarnox {

/// What one upgrade adds to a board. Upgrade ids are matched against the end of the asset's name.
class BoardUpgradeConfig final : public DataAsset {
public:
    bool DisableOptionalBaseModel = false;
    std::vector<BoardAddition> ModelAdditions; ///< For every purpose.
    std::vector<BoardAddition> MenuAdditions;
    std::vector<BoardAddition> RunAdditions;
    std::vector<BoardAddition> ThumbnailAdditions;

    int AnimationPriority = 0; ///< Of the active upgrades that have animations, the first with the highest wins.
    Ref<HoverboardAnimationData> RunAnimationData;
    Shared<AnimatorStateConstraints> MenuIntroAnimations;
    Shared<AnimatorStateConstraints> MenuIdleAnimations;
    Shared<AnimatorStateConstraints> MenuUnlockAnimations;
};

} // namespace VORN::Tarnox
