#pragma once

#include "foundation/animation/RandomIntParameterBehaviour.h"

namespace VORN {

/// Draws on entering its group.
class SetRandomIntParameterBehaviour final : public RandomIntParameterBehaviour {
public:
    void OnStateMachineEnter(Animator& animator) override { Draw(animator); }
};

} // namespace VORN
