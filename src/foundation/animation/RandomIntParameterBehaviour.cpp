/*
 * Draws an integer for derived classes, which choose the moment.
 */
#include "foundation/animation/RandomIntParameterBehaviour.h"

#include "core/EngineRandom.h"
#include "core/Reflect.h"
#include "engine/animation/Animator.h"

namespace VORN {

void RandomIntParameterBehaviour::Draw(Animator& animator) {
    // Range leaves out an integer's upper end, hence the + 1: limits 0 and 1 give Range(0, 2).
    _randomValue = EngineRandom::Range(_minimum, _maximum + 1);
    animator.SetInteger(_parameterName, _randomValue);
}

VORN_REFLECT(RandomIntParameterBehaviour, StateBehaviour) {
    type.Abstract();
    FIELDS(_parameterName, _minimum, _maximum);
}

} // namespace VORN
