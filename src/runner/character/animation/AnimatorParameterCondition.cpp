/*
 * Tests one animator parameter against a configured condition. IsTrue finds the parameter by name,
 * and its type picks the TestCondition overload: bools go to one, and the remaining types are read
 * as floats for the other.
 */
#include "runner/character/animation/AnimatorParameterCondition.h"

namespace VORN::Tarnox {

bool AnimatorParameterCondition::IsTrue(const Animator& animator) const {
    const AnimatorParameter* parameter = animator.FindParameter(_parameterName);
    // An unknown name or a trigger gives false whatever the condition, NotEqual included.
    if (!parameter || parameter->Type == AnimatorParameterType::Trigger)
        return false;
    return parameter->Type == AnimatorParameterType::Bool ? TestCondition(animator.GetBool(parameter->Id))
                                                          : TestCondition(animator.GetFloat(parameter->Id));
}

bool AnimatorParameterCondition::TestCondition(float value) const {
    switch (_condition) {
    case AnimatorConditionMode::Greater: return value > _value;
    case AnimatorConditionMode::Less: return value < _value;
    // Equality allows for float rounding, which an exact comparison would not.
    case AnimatorConditionMode::Equals: return Approximately(value, _value);
    case AnimatorConditionMode::NotEqual: return !Approximately(value, _value);
    default: return false;
    }
}

VORN_ENUM(AnimatorConditionMode, If, IfNot, Greater, Less, Equals, NotEqual);

VORN_REFLECT(AnimatorParameterCondition) {
    FIELDS(_parameterName, _condition, _value);
}

} // namespace VORN::Tarnox
