#pragma once

#include "engine/scene/Component.h"
#include "meta/crew/animation/AnimationSelectors.h"

namespace VORN {
class EventChannel;
}

namespace VORN::Tarnox {

/// Raises a channel when its state is left, even on a layer without weight.
class AnimatorEventRaiser final : public StateBehaviour {
public:
    void OnStateExit(Animator& animator, const AnimatorStateInfo& state, int layer) override;

    Ref<VORN::EventChannel> EventChannel;
};

} // namespace VORN::Tarnox
