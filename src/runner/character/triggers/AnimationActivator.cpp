#include "runner/character/triggers/AnimationActivator.h"

#include "core/Reflect.h"
#include "engine/animation/Animator.h"
#include "runner/character/triggers/CharacterTrigger.h"

namespace VORN::Tarnox {

void AnimationActivator::OnCreate() {
    if (_triggerOrNull) {
        _triggerOrNull->OnCharacterEnter.Add(this, [this] { _animator->SetTrigger(_triggerName); });
    }
}

void AnimationActivator::OnEnable() {
    // It drives the animation of what it holds; with nothing below it there is nothing to start.
    if (GetTransform().ChildCount() == 0) {
        SetEnabled(false);
    }
}

VORN_REFLECT(AnimationActivator, Component) {
    FIELDS(_triggerOrNull, _animator, _triggerName);
}

} // namespace VORN::Tarnox
