#pragma once

#include <span>

#include "meta/crew/animation/CharacterAnimatorStateEvents.h"
#include "meta/crew/display/OutfitBaseConfig.h"
#include "meta/crew/model/CharacterGraphics.h"

namespace VORN::Tarnox {

/// Each field that is empty leaves the runner's own.
class OutfitRunConfig final : public OutfitBaseConfig {
public:
    Shared<AnimatorController> RunAnimator;
    std::vector<CharacterAnimatorStateEvents> RunAnimatorStateEvents;
    Ref<ModelAttachPointType> SprayCanAttachPoint;
    Ref<SceneObject> SprayCanTemplate;
};

} // namespace VORN::Tarnox
