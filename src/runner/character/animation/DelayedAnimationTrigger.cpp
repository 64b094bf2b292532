/*
 * Starts one coroutine per configured trigger when the channel is raised, so the delays run side
 * by side and not one after another.
 */
#include "runner/character/animation/DelayedAnimationTrigger.h"

#include "foundation/signals/EventChannel.h"
#include "runner/character/animation/DelayedTriggerInfo.h"

namespace VORN::Tarnox {

void DelayedAnimationTrigger::OnCreate() {
    if (_eventTrigger)
        _eventTrigger->AddListener(this, &DelayedAnimationTrigger::StartTriggers);
}

void DelayedAnimationTrigger::StartTriggers() {
    for (const DelayedTriggerInfo& trigger : _triggers)
        StartRoutine(TriggerAfterDelay(trigger));
}

// Takes the info by value: the coroutine outlives the loop that started it, and its own copy stays
// valid during the wait.
Routine DelayedAnimationTrigger::TriggerAfterDelay(DelayedTriggerInfo trigger) {
    co_await WaitSeconds{trigger.Delay};
    _animator->SetTrigger(trigger.TriggerName);
}
VORN_REFLECT(DelayedAnimationTrigger, Component) {
    FIELDS(_eventTrigger, _animator, _triggers);
}

} // namespace VORN::Tarnox
