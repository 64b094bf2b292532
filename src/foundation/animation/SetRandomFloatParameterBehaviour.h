#pragma once

#include "core/Type.h"
#include "engine/animation/StateBehaviour.h"

namespace VORN {

/// Draws a new value on entering its group and on leaving a state.
class SetRandomFloatParameterBehaviour final : public StateBehaviour {
public:
    void OnStateMachineEnter(Animator& animator) override;
    void OnStateExit(Animator& animator, const AnimatorStateInfo& state, int layer) override;

private:
    VORN_REFLECTED;
    void Draw(Animator& animator) const;

    std::string _parameterName;
    float _minimum = 0;
    float _maximum = 1;
};

} // namespace VORN
