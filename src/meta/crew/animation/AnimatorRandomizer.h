/*
 * Declares a randomizer that picks one of several options on entering a state machine or a state,
 * whichever its mode names.
 */
#pragma once

#include <span>

#include "engine/animation/AnimationClip.h"
#include "engine/animation/StateBehaviour.h"
#include "engine/scene/EngineEvent.h"
#include "meta/crew/animation/BaseAnimatorRandomizer.h"

namespace VORN {

class VornRandom;
} // namespace VORN

namespace VORN::Tarnox {

enum class ParameterSetMode { OnStateMachineEnter, OnStateEnter, OnStateExit };

/// Picks evenly.
class AnimatorRandomizer final : public BaseAnimatorRandomizer {
public:
    void OnStateMachineEnter(Animator& animator) override;
    void OnStateEnter(Animator& animator, const AnimatorStateInfo& state, int layer) override;

private:
    VORN_REFLECTED;

    // Reached through the base class's `SetParameter`, which writes the result to the animator.
    int GetRandomAnimation(VornRandom& random) const override;

    // The upper bound given to the random range, which starts at 0.
    int _options = 0;
    ParameterSetMode _mode = ParameterSetMode::OnStateMachineEnter;
};

} // namespace VORN::Tarnox
