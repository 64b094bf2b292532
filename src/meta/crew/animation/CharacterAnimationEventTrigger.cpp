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

void CharacterAnimationEventTrigger::Rewind() {
    _cursors.clear();
    for (const AnimationClipEventInfo& info : EventsInUse()) {
        Cursor& cursor = _cursors.emplace_back();
        cursor.Events = info.Events;
        std::ranges::stable_sort(cursor.Events, {}, &CharacterAnimationEventInfo::Time);
    }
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
        if (info != clips.end())
            FireDue(info - clips.begin(), state.NormalizedTime, playing.Weight, false);
    }
}

void CharacterAnimationEventTrigger::OnStateExit(Animator&, const AnimatorStateInfo& state, int) {
    for (size_t clip = 0; clip < _cursors.size(); ++clip) {
        FireDue(clip, state.NormalizedTime, 1, true);
        _cursors[clip].LastTriggeredTime = 0;
        if (_debug)
            EngineLog::Info(fmt::format("Resetting animation events for {} at {}", EventsInUse()[clip].Clip->Name(),
                                        state.NormalizedTime));
    }
}

void CharacterAnimationEventTrigger::FireDue(size_t clipIndex, float stateTime, float weight, bool isExit) {
    if (!_listener || clipIndex >= _cursors.size())
        return;
    const AnimationClipEventInfo& info = EventsInUse()[clipIndex];
    Cursor& cursor = _cursors[clipIndex];
    const auto& events = cursor.Events;
    if (_debug) {
        const bool hasNext = cursor.NextEvent < events.size();
        EngineLog::Info(fmt::format("{3}: Next event = {0} at {2}. weight {1}",
                                    hasNext ? events[cursor.NextEvent].EventType->Name() : "none", weight,
                                    hasNext ? events[cursor.NextEvent].Time : 0.f, stateTime));
    }
    if (isExit ? !info.TriggerOnExit : weight < info.MinimumTriggerWeight)
        return;
    if (stateTime > 1 && info.Clip->IsLooping())
        stateTime -= std::floor(stateTime);
    if (stateTime < cursor.LastTriggeredTime) { // The clip began another loop.
        cursor.NextEvent = 0;
        cursor.LastTriggeredTime = 0;
    }
    for (size_t fired = 0; fired < events.size(); ++fired) {
        if (cursor.NextEvent >= events.size() || stateTime < events[cursor.NextEvent].Time)
            return;
        const CharacterAnimationEventInfo due = events[cursor.NextEvent];
        cursor.LastTriggeredTime = due.Time;
        cursor.NextEvent =
            std::ranges::upper_bound(events, due.Time, {}, &CharacterAnimationEventInfo::Time) - events.begin();
        if (_debug)
            EngineLog::Info(fmt::format("{3}: Triggering event = {0} time({2}). weight({1}). State exit? {4}",
                                        due.EventType->Name(), weight, due.Time, stateTime, isExit));
        _listener->OnEventTriggered(due.EventType);
        // A listener that changes the character's animation may rewind every cursor.
        if (clipIndex >= _cursors.size() || &_cursors[clipIndex] != &cursor)
            return;
    }
}

VORN_REFLECT(CharacterAnimationEventTrigger, BaseAnimationEventTrigger) {
    FIELDS(_state, _eventsByClip);
}

} // namespace VORN::Tarnox
