#pragma once

#include "engine/scene/Component.h"
#include "meta/crew/animation/AnimationSelectors.h"

namespace VORN {
class EventChannel;
}

namespace VORN::Tarnox {

/// Raises optional channels when its state is entered and left.
class StateLifetimeEvents final : public StateBehaviour {
public:
    void OnStateEnter(Animator& animator, const AnimatorStateInfo& state, int layer) override;
    void OnStateExit(Animator& animator, const AnimatorStateInfo& state, int layer) override;

private:
    VORN_REFLECTED;

    Ref<EventChannel> _onStateEnter;
    Ref<EventChannel> _onStateExit;
};

} // namespace VORN::Tarnox
