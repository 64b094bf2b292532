#pragma once

#include "engine/animation/Animator.h"
#include "engine/scene/EngineEvent.h"
#include "meta/crew/animation/AnimationClipEventInfo.h"
#include "meta/crew/animation/BaseAnimationEventTrigger.h"
#include "meta/crew/animation/CharacterAnimationEventInfo.h"
#include "meta/crew/animation/CharacterAnimatorStateEvents.h"

namespace VORN::Tarnox {

/// Fires the events of whichever clips its state plays. An outfit may replace the events of its state: the
/// replacement fires nothing until the state is entered again, and going back to the designer's events picks them up
/// where they stood, so that no event fires twice in one pass.
class CharacterAnimationEventTrigger final : public BaseAnimationEventTrigger {
public:
    void ResetToDefaultEvents();
    /// Ignores those of another state.
    void OverrideEvents(const CharacterAnimatorStateEvents& stateEvents);

    void OnStateEnter(Animator& animator, const AnimatorStateInfo& state, int layer) override;
    void OnStateUpdate(Animator& animator, const AnimatorStateInfo& state, int layer) override;
    void OnStateExit(Animator& animator, const AnimatorStateInfo& state, int layer) override;

private:
    VORN_REFLECTED;

    /// Where one clip's events stand in its current loop.
    struct Cursor {
        std::optional<std::vector<CharacterAnimationEventInfo>> Events; ///< The clip's, by time; made on state entry.
        size_t NextEvent = 0;
        float LastTriggeredTime = 0; ///< Of the last event fired: a state time below it is a new loop.
    };

    const std::vector<AnimationClipEventInfo>& EventsInUse() const { return _overrides ? *_overrides : _eventsByClip; }
    std::vector<Cursor>& CursorsInUse();
    void FireDue(size_t clipIndex, float stateTime, float weight, bool isExit);

    std::string _state;
    std::vector<AnimationClipEventInfo> _eventsByClip;
    std::optional<std::vector<AnimationClipEventInfo>> _overrides;
    std::vector<Cursor> _defaultCursors;  ///< One for each of `_eventsByClip`.
    std::vector<Cursor> _overrideCursors; ///< One for each of `_overrides`.
    int _switches = 0;                    ///< Counts the changes of the events in use.
    std::vector<AnimatorClipInfo> _playing;
};

} // namespace VORN::Tarnox
