/*
 * Ties a named animator parameter to a shared integer; both are reflected fields.
 */
#pragma once

#include <span>

#include "engine/animation/AnimationClip.h"
#include "engine/animation/StateBehaviour.h"
#include "engine/scene/EngineEvent.h"

namespace VORN {

class IntVariable;
} // namespace VORN

namespace VORN::Tarnox {

/// Picks by a shared variable.
class VariableAnimationSelector final : public StateBehaviour {
public:
    void OnStateEnter(Animator& animator, const AnimatorStateInfo& state, int layer) override;

private:
    VORN_REFLECTED;

    std::string _selectionParameter;
    // Read on state entry, so a change during the state shows at the next entry.
    Ref<IntVariable> _variable;
};

} // namespace VORN::Tarnox
