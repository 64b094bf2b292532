#pragma once

#include "engine/animation/StateBehaviour.h"

namespace VORN {

/// Updates the animator once more when its state is left, so that the next state's pose shows at once.
class FinalizeBehaviour final : public StateBehaviour {
public:
    void OnStateExit(Animator& animator, const AnimatorStateInfo& state, int layer) override;
};

} // namespace VORN
