#pragma once

#include "engine/animation/Animator.h"
#include "engine/scene/Component.h"
#include "runner/character/animation/DelayedTriggerInfo.h"

namespace VORN {
class EventChannel;
}

namespace VORN::Tarnox {

/// Answers a channel by setting triggers, each after its delay.
class DelayedAnimationTrigger final : public Component {
private:
    VORN_REFLECTED;

    void OnCreate() override;
    void StartTriggers();
    Routine TriggerAfterDelay(DelayedTriggerInfo trigger);

    Ref<EventChannel> _eventTrigger;
    Ref<Animator> _animator;
    std::vector<DelayedTriggerInfo> _triggers;
};

} // namespace VORN::Tarnox
