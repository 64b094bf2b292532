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

/// What the behaviours that draw an integer share. Both ends of the range can come up.
class RandomIntParameterBehaviour : public StateBehaviour {
protected:
    void Draw(Animator& animator);

private:
    VORN_REFLECTED;

    std::string _parameterName;
    int _minimum = 0;
    int _maximum = 1;
    int _randomValue = 0;
};

/// Draws on entering its group.
class SetRandomIntParameterBehaviour final : public RandomIntParameterBehaviour {
public:
    void OnStateMachineEnter(Animator& animator) override { Draw(animator); }
};

/// Draws each time the state has run for the cooldown. The time carries over between visits.
class SetLoopRandomIntParameterBehaviour final : public RandomIntParameterBehaviour {
public:
    void OnStateUpdate(Animator& animator, const AnimatorStateInfo& state, int layer) override;

private:
    VORN_REFLECTED;

    float _cooldown = 3; ///< Seconds.
    float _timer = 0;
};

/// Updates the animator once more when its state is left, so that the next state's pose shows at once.
class FinalizeBehaviour final : public StateBehaviour {
public:
    void OnStateExit(Animator& animator, const AnimatorStateInfo& state, int layer) override;
};

} // namespace VORN
