#pragma once

#include "foundation/animation/RandomIntParameterBehaviour.h"

namespace VORN {

/// Draws each time the state has run for the cooldown. The time carries over between visits.
class SetLoopRandomIntParameterBehaviour final : public RandomIntParameterBehaviour {
public:
    void OnStateUpdate(Animator& animator, const AnimatorStateInfo& state, int layer) override;

private:
    VORN_REFLECTED;

    float _cooldown = 3; ///< Seconds.
    float _timer = 0;
};

} // namespace VORN
