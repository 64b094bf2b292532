/*
 * Puts random numbers into animator parameters, or nudges the animator on, whenever a state
 * callback fires. Floats are drawn and written directly, while both integer behaviours go through
 * the draw of their common base.
 */
#include "foundation/animation/StateBehaviours.h"

#include "core/EngineRandom.h"
#include "core/Reflect.h"
#include "engine/animation/Animator.h"

namespace VORN {

void SetRandomFloatParameterBehaviour::OnStateMachineEnter(Animator& animator) {
    Draw(animator);
}

void SetRandomFloatParameterBehaviour::OnStateExit(Animator& animator, const AnimatorStateInfo& state, int layer) {
    Draw(animator);
}

void SetRandomFloatParameterBehaviour::Draw(Animator& animator) const {
    animator.SetFloat(_parameterName, EngineRandom::Range(_minimum, _maximum));
}

void RandomIntParameterBehaviour::Draw(Animator& animator) {
    // The upper limit is exclusive for integers: 1 to 6 must be asked for as Range(1, 7).
    _randomValue = EngineRandom::Range(_minimum, _maximum + 1);
    animator.SetInteger(_parameterName, _randomValue);
}

void SetLoopRandomIntParameterBehaviour::OnStateUpdate(Animator& animator, const AnimatorStateInfo& state, int layer) {
    // With a cooldown of 3 and updates one second apart, the fifth update draws and then every
    // fourth: 3 is not above 3, and the reset is followed by that update's own second.
    if (_timer > _cooldown) {
        _timer = 0;
        Draw(animator);
    }
    _timer += Time::DeltaTime();
}

void FinalizeBehaviour::OnStateExit(Animator& animator, const AnimatorStateInfo& state, int layer) {
    constexpr float Instant = 0.00001f;
    animator.Advance(Instant);
}

VORN_REFLECT(SetRandomFloatParameterBehaviour, StateBehaviour) {
    FIELDS(_parameterName, _minimum, _maximum);
}

VORN_REFLECT(RandomIntParameterBehaviour, StateBehaviour) {
    type.Abstract();
    FIELDS(_parameterName, _minimum, _maximum);
}

VORN_REFLECT(SetRandomIntParameterBehaviour, RandomIntParameterBehaviour) {}

VORN_REFLECT(SetLoopRandomIntParameterBehaviour, RandomIntParameterBehaviour) {
    FIELDS(_cooldown);
}

VORN_REFLECT(FinalizeBehaviour, StateBehaviour) {}

} // namespace VORN
