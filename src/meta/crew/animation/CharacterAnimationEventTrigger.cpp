/*
 * Fires clip events while a state plays. Entry prepares a sorted copy of the events for each clip
 * and rewinds its cursor, updates match the playing clips to their entries, and exit makes a last
 * pass. Updates and exit both go through `FireDue`, which moves a cursor up to the state time and
 * reports to the listener. Designer events and overrides have separate cursors, and `_switches`
 * tells a firing loop that the listener has changed the set in use.
 */
#include "meta/crew/animation/CharacterAnimationEventTrigger.h"

#include <algorithm>

#include "core/EngineLog.h"
#include "meta/crew/animation/BaseAnimatorRandomizer.h"
#include "meta/crew/animation/CharacterAnimationEventInfo.h"

namespace VORN::Tarnox {

void CharacterAnimationEventTrigger::ResetToDefaultEvents() {
    // The designer's events keep their progress, so an outfit change in mid-state fires nothing again.
    _overrides.reset();
    // Counts even when there was no override, so a firing loop stops in that case too.
    ++_switches;
}

void CharacterAnimationEventTrigger::OverrideEvents(const CharacterAnimatorStateEvents& stateEvents) {
    if (stateEvents.State != _state)
        return;
    _overrides = stateEvents.EventsByClip;
    _overrideCursors.assign(_overrides->size(), {}); // Sorted on the next entry into the state.
    ++_switches;
}

std::vector<CharacterAnimationEventTrigger::Cursor>& CharacterAnimationEventTrigger::CursorsInUse() {
    if (_overrides)
        return _overrideCursors;
    // Creates the cursors on first use and leaves existing ones alone, so their progress survives
    // a spell of overrides.
    _defaultCursors.resize(_eventsByClip.size());
    return _defaultCursors;
}

void CharacterAnimationEventTrigger::OnStateEnter(Animator&, const AnimatorStateInfo&, int) {
    const auto& clips = EventsInUse();
    std::vector<Cursor>& cursors = CursorsInUse();
    for (size_t clip = 0; clip < cursors.size(); ++clip) {
        Cursor& cursor = cursors[clip];
        if (!cursor.Events) {
            cursor.Events = clips[clip].Events;
            // The sort is stable, so events at one time keep their data order and the first of
            // them is the one that fires.
            std::ranges::stable_sort(*cursor.Events, {}, &CharacterAnimationEventInfo::Time);
        }
        cursor.NextEvent = 0;
    }
}

void CharacterAnimationEventTrigger::OnStateUpdate(Animator& animator, const AnimatorStateInfo& state, int layer) {
    if (!StateBehaviourUtility::IsLayerActive(animator, layer))
        return;
    animator.GetCurrentClips(layer, _playing);
    for (const AnimatorClipInfo& playing : _playing) {
        // Fetched again for each clip, since the listener called for the clip before may have
        // swapped the set.
        const auto& clips = EventsInUse();
        const auto info = std::ranges::find(clips, playing.Clip, &AnimationClipEventInfo::Clip);
        if (info != clips.end())
            FireDue(info - clips.begin(), state.NormalizedTime, playing.Weight, false);
    }
}

void CharacterAnimationEventTrigger::OnStateExit(Animator&, const AnimatorStateInfo& state, int) {
    for (size_t clip = 0; clip < CursorsInUse().size(); ++clip) {
        // The weight of 1 only reaches the log here, because on exit `TriggerOnExit` decides.
        FireDue(clip, state.NormalizedTime, 1, true);
        // The listener may have switched to a set with fewer clips, which would put `clip` out of
        // range.
        if (clip >= CursorsInUse().size())
            break;
        CursorsInUse()[clip].LastTriggeredTime = 0;
        if (_debug)
            EngineLog::Info(fmt::format("Resetting animation events for {} at {}", EventsInUse()[clip].Clip->Name(),
                                        state.NormalizedTime));
    }
}

void CharacterAnimationEventTrigger::FireDue(size_t clipIndex, float stateTime, float weight, bool isExit) {
    std::vector<Cursor>& cursors = CursorsInUse();
    if (!_listener || clipIndex >= cursors.size() || !cursors[clipIndex].Events)
        return;
    const AnimationClipEventInfo& info = EventsInUse()[clipIndex];
    Cursor& cursor = cursors[clipIndex];
    const auto& events = *cursor.Events;
    if (_debug) {
        const bool hasNext = cursor.NextEvent < events.size();
        EngineLog::Info(fmt::format("{3}: Next event = {0} at {2}. weight {1}",
                                    hasNext ? events[cursor.NextEvent].EventType->Name() : "none", weight,
                                    hasNext ? events[cursor.NextEvent].Time : 0.f, stateTime));
    }
    // On exit the clip's flag decides, during updates its weight: with a minimum of 0.5, a clip
    // blended in at 0.4 fires nothing.
    if (isExit ? !info.TriggerOnExit : weight < info.MinimumTriggerWeight)
        return;
    // A looping clip at 2.3 counts as 0.3. Exactly 1 is not wrapped, so an event at time 1 can
    // still come due.
    if (stateTime > 1 && info.Clip->IsLooping())
        stateTime -= std::floor(stateTime);
    if (stateTime < cursor.LastTriggeredTime) { // The clip began another loop.
        cursor.NextEvent = 0;
        cursor.LastTriggeredTime = 0;
    }
    // Once this count moves, `events` and `cursor` may refer to replaced storage, so the loop must
    // not touch them again.
    const int switches = _switches;
    for (size_t fired = 0; fired < events.size(); ++fired) {
        if (cursor.NextEvent >= events.size() || stateTime < events[cursor.NextEvent].Time)
            return;
        // A copy, because the listener may replace the vector that holds the original.
        const CharacterAnimationEventInfo due = events[cursor.NextEvent];
        cursor.LastTriggeredTime = due.Time;
        // Skips the other events of the same time: with times 0.2, 0.2 and 0.5, firing the first
        // moves the cursor from 0 to 2. This comes before the listener call, after which the
        // cursor may be gone.
        cursor.NextEvent =
            std::ranges::upper_bound(events, due.Time, {}, &CharacterAnimationEventInfo::Time) - events.begin();
        if (_debug)
            EngineLog::Info(fmt::format("{3}: Triggering event = {0} time({2}). weight({1}). State exit? {4}",
                                        due.EventType->Name(), weight, due.Time, stateTime, isExit));
        _listener->OnEventTriggered(due.EventType);
        // A listener that changes the outfit may have replaced the events in use.
        if (_switches != switches)
            return;
    }
}

VORN_REFLECT(CharacterAnimationEventTrigger, BaseAnimationEventTrigger) {
    FIELDS(_state, _eventsByClip);
}

} // namespace VORN::Tarnox
