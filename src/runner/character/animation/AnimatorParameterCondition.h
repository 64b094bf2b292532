#pragma once

#include "engine/animation/Animator.h"
#include "engine/scene/Component.h"

namespace VORN::Tarnox {

enum class AnimatorConditionMode { If, IfNot, Greater, Less, Equals, NotEqual };

/// A test of one parameter. `If` and `IfNot` suit bools, the others numbers; any other pairing is false.
class AnimatorParameterCondition {
public:
    bool IsTrue(const Animator& animator) const;
    bool TestCondition(float value) const;
    bool TestCondition(bool value) const {
        return _condition == (value ? AnimatorConditionMode::If : AnimatorConditionMode::IfNot);
    }

private:
    VORN_REFLECTED;

    std::string _parameterName;
    AnimatorConditionMode _condition = AnimatorConditionMode::If;
    float _value = 0;
};

} // namespace VORN::Tarnox
