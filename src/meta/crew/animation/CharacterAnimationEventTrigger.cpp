#include "meta/crew/animation/CharacterAnimationEventTrigger.h"

#include <algorithm>

#include "core/EngineLog.h"
#include "meta/crew/animation/BaseAnimatorRandomizer.h"
#include "meta/crew/animation/CharacterAnimationEventInfo.h"

namespace VORN::Tarnox {

void CharacterAnimationEventTrigger::ResetToDefaultEvents() {
    _overrides.reset();
    Rewind();
}

void CharacterAnimationEventTrigger::OverrideEvents(const CharacterAnimatorStateEvents& stateEvents) {
    if (stateEvents.State != _state)
        return;
    _overrides = stateEvents.EventsByClip;
    Rewind();
}

void CharacterAnimationEventTrigger::OnStateEnter(Animator&, const AnimatorStateInfo&, int) {
    Rewind();
}

void CharacterAnimationEventTrigger::OnStateUpdate(Animator& animator, const AnimatorStateInfo& state, int layer) {
    if (!StateBehaviourUtility::IsLayerActive(animator, layer))
        return;
    animator.GetCurrentClips(layer, _playing);
    for (const AnimatorClipInfo& playing : _playing) {
        const auto& clips = EventsInUse();
        const auto info = std::ranges::find(clips, playing.Clip, &AnimationClipEventInfo::Clip);
        if (info != clips.end() && playing.Weight >= info->MinimumTriggerWeight)
            FireDue(info - clips.begin(), state.NormalizedTime);
    }
}

void CharacterAnimationEventTrigger::OnStateExit(Animator&, const AnimatorStateInfo& state, int) {
    for (size_t clip = 0; clip < _cursors.size(); ++clip) {
        const AnimationClipEventInfo& info = EventsInUse()[clip];
        if (info.TriggerOnExit)
            FireDue(clip, state.NormalizedTime);
        if (_debug)
            EngineLog::Info(
                fmt::format("Resetting animation events for {} at {}", info.Clip->Name(), state.NormalizedTime));
    }
}

void CharacterAnimationEventTrigger::FireDue(size_t clipIndex, float stateTime) {
    if (!_listener)
        return;
    const AnimationClipEventInfo& info = EventsInUse()[clipIndex];
    Cursor& cursor = _cursors[clipIndex];
    if (stateTime > 1 && info.Clip->IsLooping())
        stateTime -= std::floor(stateTime);
    if (stateTime < cursor.LastTime)
        cursor = {};
    cursor.LastTime = stateTime;

    while (cursor.NextEvent < info.Events.size() && stateTime >= info.Events[cursor.NextEvent].Time) {
        const CharacterAnimationEventInfo due = info.Events[cursor.NextEvent];
        cursor.NextEvent = std::ranges::upper_bound(info.Events, due.Time, {}, &CharacterAnimationEventInfo::Time) -
                           info.Events.begin();
        if (_debug)
            EngineLog::Info(
                fmt::format("{}: Triggering event = {} time({})", stateTime, due.EventType->Name(), due.Time));
        _listener->OnEventTriggered(due.EventType);
    }
}
VORN_REFLECT(CharacterAnimationEventTrigger, BaseAnimationEventTrigger) {
    FIELDS(_state, _eventsByClip);
}

} // namespace VORN::Tarnox
