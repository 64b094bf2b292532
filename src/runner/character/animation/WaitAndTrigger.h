#pragma once

#include "meta/crew/animation/AnimationSelectors.h"

namespace VORN::Tarnox {

/// Sets a trigger once its state has played a random number of times.
class WaitAndTrigger final : public StateBehaviour {
public:
    void SetWaitTime();
    void OnStateMachineEnter(Animator& animator) override;
    void OnStateEnter(Animator& animator, const AnimatorStateInfo& state, int layer) override;
    void OnStateUpdate(Animator& animator, const AnimatorStateInfo& state, int layer) override;

private:
    VORN_REFLECTED;

    float _minWaitTime = 0; ///< Normalized, as is the other.
    float _maxWaitTime = 0;
    std::string _triggerName;
    ParameterSetMode _mode = ParameterSetMode::OnStateEnter;
    float _waitTime = 0;
    bool _triggered = false;
};

} // namespace VORN::Tarnox
