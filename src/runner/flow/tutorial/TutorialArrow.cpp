#include "runner/flow/tutorial/TutorialArrow.h"

#include "core/Reflect.h"
#include "engine/animation/Animator.h"
#include "ui/widgets/UIAnimation.h"

namespace VORN::Tarnox {

void TutorialArrow::ShowArrow(float rotation) {
    GetTransform().SetLocalEulerAngles({0, 180, rotation});
    _animator->SetTrigger(AnimationConstants::Play);
}

VORN_REFLECT(TutorialArrow, Component) {
    FIELD(_animator);
}

} // namespace VORN::Tarnox
