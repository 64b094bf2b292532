#pragma once

#include "engine/scene/Component.h"
#include "meta/crew/animation/AnimatorRandomizer.h"

namespace VORN {

class Animation;
class BoolVariable;
class EventChannel;
} // namespace VORN

namespace VORN::Tarnox {

enum class StateMachineMessage { OnStateEnter, OnStateExit };
enum class AnimatorConditionMode { If, IfNot, Greater, Less, Equals, NotEqual };

/// A test of one parameter. `If` and `IfNot` suit bools, the others numbers; any other pairing is false.
class AnimatorParameterCondition {
public:
    bool IsTrue(const Animator& animator) const;
    bool TestCondition(float value) const;
    bool TestCondition(bool value) const {
        return _condition == (value ? AnimatorConditionMode::If : AnimatorConditionMode::IfNot);
    }

private:
    VORN_REFLECTED;

    std::string _parameterName;
    AnimatorConditionMode _condition = AnimatorConditionMode::If;
    float _value = 0;
};

/// Sets a bool parameter to the outcome of a test.
class ConditionalParameterModifier final : public StateBehaviour {
public:
    void CheckCondition(Animator& animator) const;
    void OnStateMachineEnter(Animator& animator) override;
    void OnStateEnter(Animator& animator, const AnimatorStateInfo& state, int layer) override;
    void OnStateExit(Animator& animator, const AnimatorStateInfo& state, int layer) override;

private:
    VORN_REFLECTED;

    AnimatorParameterCondition _condition;
    std::string _targetParameter;
    ParameterSetMode _mode = ParameterSetMode::OnStateExit;
};

/// Sets a trigger once its state has played a random number of times.
class WaitAndTrigger final : public StateBehaviour {
public:
    void SetWaitTime();
    void OnStateMachineEnter(Animator& animator) override;
    void OnStateEnter(Animator& animator, const AnimatorStateInfo& state, int layer) override;
    void OnStateUpdate(Animator& animator, const AnimatorStateInfo& state, int layer) override;

private:
    VORN_REFLECTED;

    float _minWaitTime = 0; ///< Normalized, as is the other.
    float _maxWaitTime = 0;
    std::string _triggerName;
    ParameterSetMode _mode = ParameterSetMode::OnStateEnter;
    float _waitTime = 0;
    bool _triggered = false;
};

/// Sets a shared variable.
class AnimatorBoolSetter final : public StateBehaviour {
public:
    void OnStateEnter(Animator& animator, const AnimatorStateInfo&, int layer) override {
        Handle(StateMachineMessage::OnStateEnter, animator, layer);
    }
    void OnStateExit(Animator& animator, const AnimatorStateInfo&, int layer) override {
        Handle(StateMachineMessage::OnStateExit, animator, layer);
    }

private:
    VORN_REFLECTED;

    void Handle(StateMachineMessage message, const Animator& animator, int layer) const;

    StateMachineMessage _message = StateMachineMessage::OnStateEnter;
    Ref<BoolVariable> _variable;
    bool _value = false;
};

/// Raises a channel when its state is left, even on a layer without weight.
class AnimatorEventRaiser final : public StateBehaviour {
public:
    void OnStateExit(Animator& animator, const AnimatorStateInfo& state, int layer) override;

    Ref<VORN::EventChannel> EventChannel;
};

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

struct DelayedTriggerInfo {
    float Delay = 0; ///< Seconds.
    std::string TriggerName;
};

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

// The rest are called by the events of clips.

/// Passes a clip's event on to responses wired in data.
class AnimationEventBridge : public Component {
public:
    void Raise() { Event.Raise(); }

    EngineEvent<> Event;
};

class AnimationEventChannel final : public AnimationEventBridge {};

class AnimationEventBroadcaster final : public Component {
public:
    void PlayKeyframeAnimation(int soundIndex) { SendPlayKeyframeAnimation.Raise(soundIndex); }

    Event<int> SendPlayKeyframeAnimation;
};

class AnimationClipPlayer final : public Component {
public:
    void PlayClip(const std::string& name);

private:
    VORN_REFLECTED;

    Ref<Animation> _animation;
};

/// Squashes a stand-in capsule during a roll.
class CharacterCapsuleAnimations final : public Component {
public:
    void Event_StartRoll() { GetTransform().SetLocal({0, -0.5f, 0}, GetTransform().LocalRotation(), {1, 0.5f, 1}); }
    void Event_FinishRoll() { GetTransform().SetLocal({}, GetTransform().LocalRotation(), Vec3(1)); }
};

} // namespace VORN::Tarnox
