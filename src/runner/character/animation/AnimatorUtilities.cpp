/*
 * Connects an animator's states with the rest of the game. State behaviours react to a state being
 * entered, updated or left by setting parameters and triggers, writing a shared variable or
 * raising channels. Components work from outside the state machine, setting triggers after a
 * channel is raised or playing a clip by name. Several behaviours take a mode or message from
 * data, and each callback acts when its own one is configured.
 */
#include "runner/character/animation/AnimatorUtilities.h"

#include "core/EngineRandom.h"
#include "engine/animation/Animation.h"
#include "engine/animation/Animator.h"
#include "foundation/signals/EventChannel.h"
#include "foundation/signals/EventVariable.h"

namespace VORN::Tarnox {

bool AnimatorParameterCondition::IsTrue(const Animator& animator) const {
    const AnimatorParameter* parameter = animator.FindParameter(_parameterName);
    // An unknown name or a trigger fails every condition, NotEqual included.
    if (!parameter || parameter->Type == AnimatorParameterType::Trigger)
        return false;
    return parameter->Type == AnimatorParameterType::Bool ? TestCondition(animator.GetBool(parameter->Id))
                                                          : TestCondition(animator.GetFloat(parameter->Id));
}

// With _value at 3, an input of 3 is neither Greater nor Less but passes Equals. If and IfNot
// reach the default, as they say nothing about a number.
bool AnimatorParameterCondition::TestCondition(float value) const {
    switch (_condition) {
    case AnimatorConditionMode::Greater: return value > _value;
    case AnimatorConditionMode::Less: return value < _value;
    case AnimatorConditionMode::Equals: return Approximately(value, _value);
    case AnimatorConditionMode::NotEqual: return !Approximately(value, _value);
    default: return false;
    }
}

void ConditionalParameterModifier::CheckCondition(Animator& animator) const {
    // Writes false as well as true, so an earlier true does not linger once the test fails.
    animator.SetBool(_targetParameter, _condition.IsTrue(animator));
}

void ConditionalParameterModifier::OnStateMachineEnter(Animator& animator) {
    if (_mode == ParameterSetMode::OnStateMachineEnter)
        CheckCondition(animator);
}

void ConditionalParameterModifier::OnStateEnter(Animator& animator, const AnimatorStateInfo&, int layer) {
    // State callbacks also need a layer with weight; OnStateMachineEnter is given no layer and so
    // goes by the mode alone.
    if (_mode == ParameterSetMode::OnStateEnter && animator.GetLayerWeight(layer) > 0)
        CheckCondition(animator);
}

void ConditionalParameterModifier::OnStateExit(Animator& animator, const AnimatorStateInfo&, int layer) {
    if (_mode == ParameterSetMode::OnStateExit && animator.GetLayerWeight(layer) > 0)
        CheckCondition(animator);
}

// Draws a new threshold and rearms the trigger together, since a _triggered left true would block
// the next visit.
void WaitAndTrigger::SetWaitTime() {
    _waitTime = EngineRandom::Range(_minWaitTime, _maxWaitTime);
    _triggered = false;
}

void WaitAndTrigger::OnStateMachineEnter(Animator&) {
    if (_mode == ParameterSetMode::OnStateMachineEnter)
        SetWaitTime();
}

void WaitAndTrigger::OnStateEnter(Animator&, const AnimatorStateInfo&, int) {
    if (_mode == ParameterSetMode::OnStateEnter)
        SetWaitTime();
}

void WaitAndTrigger::OnStateUpdate(Animator& animator, const AnimatorStateInfo& state, int) {
    // The time is compared first, so _triggered is marked only once the wait is over. With
    // _waitTime at 2.5, the trigger is set halfway through the third play, and later updates do
    // nothing.
    if (state.NormalizedTime > _waitTime && !std::exchange(_triggered, true))
        animator.SetTrigger(_triggerName);
}

void AnimatorBoolSetter::Handle(StateMachineMessage message, const Animator& animator, int layer) const {
    if (message == _message && StateBehaviourUtility::IsLayerActive(animator, layer))
        _variable->SetValue(_value);
}

void AnimatorEventRaiser::OnStateExit(Animator&, const AnimatorStateInfo&, int) {
    EventChannel->Raise();
}

void StateLifetimeEvents::OnStateEnter(Animator& animator, const AnimatorStateInfo&, int layer) {
    // Each channel may be left empty, and an inactive layer raises neither.
    if (_onStateEnter && StateBehaviourUtility::IsLayerActive(animator, layer))
        _onStateEnter->Raise();
}

void StateLifetimeEvents::OnStateExit(Animator& animator, const AnimatorStateInfo&, int layer) {
    if (_onStateExit && StateBehaviourUtility::IsLayerActive(animator, layer))
        _onStateExit->Raise();
}

void DelayedAnimationTrigger::OnCreate() {
    if (_eventTrigger)
        _eventTrigger->AddListener(this, &DelayedAnimationTrigger::StartTriggers);
}

// Runs one routine per trigger, so the delays overlap: delays of 1 and 3 seconds fire 1 and 3
// seconds after the event, not 1 and 4. Another event adds new routines and does not cancel those
// still waiting.
void DelayedAnimationTrigger::StartTriggers() {
    for (const DelayedTriggerInfo& trigger : _triggers)
        StartRoutine(TriggerAfterDelay(trigger));
}

// Takes the trigger by value, so the routine keeps its own copy across the wait and does not
// depend on the list element.
Routine DelayedAnimationTrigger::TriggerAfterDelay(DelayedTriggerInfo trigger) {
    co_await WaitSeconds{trigger.Delay};
    _animator->SetTrigger(trigger.TriggerName);
}

void AnimationClipPlayer::PlayClip(const std::string& name) {
    _animation->Play(name);
}

VORN_ENUM(StateMachineMessage, OnStateEnter, OnStateExit);
VORN_ENUM(AnimatorConditionMode, If, IfNot, Greater, Less, Equals, NotEqual);

VORN_REFLECT(AnimatorParameterCondition) {
    FIELDS(_parameterName, _condition, _value);
}
VORN_REFLECT(ConditionalParameterModifier, StateBehaviour) {
    FIELDS(_condition, _targetParameter, _mode);
}
// _waitTime and _triggered are left out because they are run-time state that SetWaitTime fills.
VORN_REFLECT(WaitAndTrigger, StateBehaviour) {
    FIELDS(_minWaitTime, _maxWaitTime, _triggerName, _mode);
}
VORN_REFLECT(AnimatorBoolSetter, StateBehaviour) {
    FIELDS(_message, _variable, _value);
}
VORN_REFLECT(AnimatorEventRaiser, StateBehaviour) {
    FIELD(EventChannel);
}
VORN_REFLECT(StateLifetimeEvents, StateBehaviour) {
    FIELDS(_onStateEnter, _onStateExit);
}
// Registered as a type of its own because DelayedAnimationTrigger holds a list of these in its
// data.
VORN_REFLECT(DelayedTriggerInfo) {
    FIELDS(Delay, TriggerName);
}
VORN_REFLECT(DelayedAnimationTrigger, Component) {
    FIELDS(_eventTrigger, _animator, _triggers);
}
VORN_REFLECT(AnimationEventBridge, Component) {
    FIELD(Event);
    METHOD(Raise);
}
VORN_REFLECT(AnimationEventChannel, AnimationEventBridge) {}
VORN_REFLECT(AnimationEventBroadcaster, Component) {
    METHOD(PlayKeyframeAnimation);
}
VORN_REFLECT(AnimationClipPlayer, Component) {
    FIELD(_animation);
    METHOD(PlayClip);
}
// Clip events call these two, so their names here are part of what the clips rely on.
VORN_REFLECT(CharacterCapsuleAnimations, Component) {
    METHODS(Event_StartRoll, Event_FinishRoll);
}

} // namespace VORN::Tarnox
