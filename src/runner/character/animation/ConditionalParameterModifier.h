/*
 * Declares a state behaviour that pairs a condition with the bool it drives and the moment of the
 * test.
 */
#pragma once

#include "meta/crew/animation/AnimationSelectors.h"
#include "runner/character/animation/AnimatorParameterCondition.h"

namespace VORN::Tarnox {

/// Sets a bool parameter to the outcome of a test.
class ConditionalParameterModifier final : public StateBehaviour {
public:
    // Writes false as well as true, so a failed test clears a parameter that an earlier one set.
    void CheckCondition(Animator& animator) const;
    void OnStateMachineEnter(Animator& animator) override;
    void OnStateEnter(Animator& animator, const AnimatorStateInfo& state, int layer) override;
    void OnStateExit(Animator& animator, const AnimatorStateInfo& state, int layer) override;

private:
    VORN_REFLECTED;

    AnimatorParameterCondition _condition;
    std::string _targetParameter;
    // Without a setting, the test runs as the state is left.
    ParameterSetMode _mode = ParameterSetMode::OnStateExit;
};

} // namespace VORN::Tarnox
