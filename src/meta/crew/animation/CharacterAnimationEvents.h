#pragma once

#include "engine/animation/Animator.h"
#include "engine/scene/EngineEvent.h"
#include "foundation/common/NamedAsset.h"

namespace VORN::Tarnox {

/// Names a moment of an animation: a footfall, the end of a roll.
class CharacterAnimationEventType final : public KeyAsset {};

class ICharacterAnimationEventListener {
public:
    virtual void OnEventTriggered(Ref<CharacterAnimationEventType> eventType) = 0;

protected:
    ~ICharacterAnimationEventListener() = default;
};

/// A response, wired in data, to one kind of event.
class CharacterAnimationEventHandler {
public:
    void OnEventTriggered(Ref<CharacterAnimationEventType> eventType) const;

private:
    VORN_REFLECTED;

    Ref<CharacterAnimationEventType> _eventType;
    EngineEvent<> _onTriggered;
};

/// What tells a listener of events.
class ICharacterAnimationEventTrigger {
public:
    virtual void SetListener(Ref<ICharacterAnimationEventListener> listener) = 0;

protected:
    ~ICharacterAnimationEventTrigger() = default;
};

/// A state behaviour that tells a listener of events.
class BaseAnimationEventTrigger : public StateBehaviour, public ICharacterAnimationEventTrigger {
public:
    void SetListener(Ref<ICharacterAnimationEventListener> listener) override;

protected:
    bool _debug = false;
    Ref<ICharacterAnimationEventListener> _listener;

private:
    VORN_REFLECTED;
};

/// A moment of a state.
struct AnimatorTimeEventInfo {
    float Time = 0; ///< Normalized state time.
};

struct AnimatorTimeBoolEventInfo : AnimatorTimeEventInfo {
    bool State = false;
};

struct CharacterAnimationEventInfo : AnimatorTimeEventInfo {
    Ref<CharacterAnimationEventType> EventType;
};

/// The events of one clip. Each fires at most once a loop; of several at one time, only the first.
struct AnimationClipEventInfo {
    Shared<AnimationClip> Clip;
    float MinimumTriggerWeight = 1;
    std::vector<CharacterAnimationEventInfo> Events; ///< In order of time, once loaded.
    bool TriggerOnExit = false; ///< Leaving the state fires those that are due, whatever the weight.

    void OnAfterDeserialize();
};

/// An outfit's replacement for the events of one state.
struct CharacterAnimatorStateEvents {
    std::string State;
    std::vector<AnimationClipEventInfo> EventsByClip;
};

/// Fires the events of whichever clips its state plays.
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

    struct Cursor {
        size_t NextEvent = 0;
        float LastTime = 0;
    };

    const std::vector<AnimationClipEventInfo>& EventsInUse() const { return _overrides ? *_overrides : _eventsByClip; }
    void Rewind() { _cursors.assign(EventsInUse().size(), {}); }
    void FireDue(size_t clipIndex, float stateTime);

    std::string _state;
    std::vector<AnimationClipEventInfo> _eventsByClip;
    std::optional<std::vector<AnimationClipEventInfo>> _overrides;
    std::vector<Cursor> _cursors; ///< One for each clip in use.
    std::vector<AnimatorClipInfo> _playing;
};

/// Fires one event on each pass through its state.
class AnimatorStateTimeEvent final : public BaseAnimationEventTrigger {
public:
    void OnStateUpdate(Animator& animator, const AnimatorStateInfo& state, int layer) override;
    void OnStateExit(Animator& animator, const AnimatorStateInfo& state, int layer) override;

private:
    VORN_REFLECTED;

    void Fire();

    Ref<CharacterAnimationEventType> _eventType;
    float _triggerTime = 0; ///< Normalized.
    bool _triggerOnEarlyExit = true;
    bool _triggered = false;
};

} // namespace VORN::Tarnox
