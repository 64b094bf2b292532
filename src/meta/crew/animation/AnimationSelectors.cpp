/*
 * Chooses which clip an animator state plays by writing an integer parameter as the state or its
 * state machine is entered. The randomizers share `SetParameter`, which gets the number from the
 * subclass's `GetRandomAnimation`; `VariableAnimationSelector` writes a shared variable's value
 * instead. `HoverboardAnimationData` matches constraints to selectors by state name, and a
 * selector uses them for its draws until they are replaced or reset.
 */
#include "meta/crew/animation/AnimationSelectors.h"

#include "engine/animation/Animator.h"
#include "foundation/random/VornRandom.h"
#include "foundation/signals/EventVariable.h"

#include <algorithm>

namespace VORN::Tarnox {

bool StateBehaviourUtility::IsLayerActive(const Animator& animator, int layerIndex) {
    // Layer 0 passes whatever its weight; for another layer 0.01 is enough, but 0 is not.
    return layerIndex == 0 || animator.GetLayerWeight(layerIndex) > 0;
}

void BaseAnimatorRandomizer::SetParameter(Animator& animator) const {
    animator.SetInteger(_selectionParameter, GetRandomAnimation(VornRandomContainer::Instance().Random));
}

void BaseAnimatorRandomizer::Reset(Animator& animator) {
    animator.SetInteger(_selectionParameter, 0);
}

void AnimatorRandomizer::OnStateMachineEnter(Animator& animator) {
    // No layer is passed in here, so this draw happens without the check for an active layer.
    if (_mode == ParameterSetMode::OnStateMachineEnter)
        SetParameter(animator);
}

void AnimatorRandomizer::OnStateEnter(Animator& animator, const AnimatorStateInfo&, int layer) {
    if (_mode == ParameterSetMode::OnStateEnter && StateBehaviourUtility::IsLayerActive(animator, layer))
        SetParameter(animator);
}

int AnimatorRandomizer::GetRandomAnimation(VornRandom& random) const {
    return random.Range(0, _options);
}

std::vector<AnimationConstraint> AnimatorStateConstraints::Constraints() const {
    // Weighted entries replace the plain names; the two lists are not merged.
    if (!_constraints.empty())
        return _constraints;
    std::vector<AnimationConstraint> even;
    // Names "a" and "b" become two entries of weight 1, so neither is favoured.
    for (const std::string& clip : Animations)
        even.push_back({.Clip = clip});
    return even;
}

void ConstrainedAnimationSelector::UpdateAnimationConstraints(const AnimatorStateConstraints* provider) {
    // Holds its own copy of the list. No value means unconstrained, which differs from a list that
    // is present but empty.
    _constraints = provider ? std::optional(provider->Constraints()) : std::nullopt;
}

void ConstrainedAnimationSelector::Reset(Animator& animator) {
    // The base class puts the parameter back to 0; dropping the constraints as well makes later
    // draws unconstrained.
    BaseAnimatorRandomizer::Reset(animator);
    _constraints.reset();
}

void ConstrainedAnimationSelector::OnStateEnter(Animator& animator, const AnimatorStateInfo&, int layer) {
    // Leaving here skips the event too, so listeners hear only of selections on an active layer.
    if (!StateBehaviourUtility::IsLayerActive(animator, layer))
        return;
    // The parameter is written before the event is raised, so listeners run when the choice is
    // already made.
    SetParameter(animator);
    _onAnimationSelected.Raise();
}

int ConstrainedAnimationSelector::GetRandomAnimation(VornRandom& random) const {
    if (!_constraints)
        return _defaultToFirst ? 0 : random.RandomElementIndex(_animations);
    const AnimationConstraint* picked = random.WeightedElement(*_constraints);
    // An empty list or a pick without positive weight falls back to index 0, the first clip.
    if (!picked || picked->Weight <= 0)
        return 0;
    // Turns the name into a position: with clips "a", "b" and "c", picking "c" gives 2, and
    // picking "d" gives -1.
    const auto clip = std::ranges::find(_animations, picked->Clip, &AnimationClip::Name);
    return clip == _animations.end() ? -1 : static_cast<int>(clip - _animations.begin());
}

const AnimatorStateConstraints* HoverboardAnimationData::GetAnimationsForState(std::string_view state) const {
    // The first entry wins if a state is listed twice, whereas `RemoveState` erases every match.
    const auto found = std::ranges::find(States, state, &AnimatorStateConstraints::State);
    return found == States.end() ? nullptr : &*found;
}

void HoverboardAnimationData::RemoveState(std::string_view state) {
    std::erase_if(States, [&](const AnimatorStateConstraints& entry) { return entry.State == state; });
}

void HoverboardAnimationData::UpdateAnimationConstraints(
    std::span<ConstrainedAnimationSelector* const> selectors) const {
    for (ConstrainedAnimationSelector* selector : selectors) {
        // The null check matters: passing null on would lift the selector's constraints instead of
        // keeping them.
        if (const AnimatorStateConstraints* constraints = GetAnimationsForState(selector->State()))
            selector->UpdateAnimationConstraints(constraints);
    }
}

void VariableAnimationSelector::OnStateEnter(Animator& animator, const AnimatorStateInfo&, int layer) {
    if (StateBehaviourUtility::IsLayerActive(animator, layer))
        animator.SetInteger(_selectionParameter, _variable->Value());
}

VORN_ENUM(ParameterSetMode, OnStateMachineEnter, OnStateEnter, OnStateExit);

VORN_REFLECT(BaseAnimatorRandomizer, StateBehaviour) {
    FIELD(_selectionParameter);
}
VORN_REFLECT(AnimatorRandomizer, BaseAnimatorRandomizer) {
    FIELDS(_options, _mode);
}
VORN_REFLECT(AnimationConstraint) {
    FIELDS(Clip, Weight);
}
VORN_REFLECT(AnimatorStateConstraints) {
    FIELDS(State, Animations, _constraints);
}
VORN_REFLECT(ConstrainedAnimationSelector, BaseAnimatorRandomizer) {
    FIELDS(_animations, _state, _onAnimationSelected, _defaultToFirst);
}
VORN_REFLECT(HoverboardAnimationData, DataAsset) {
    FIELD(States);
}
VORN_REFLECT(VariableAnimationSelector, StateBehaviour) {
    FIELDS(_selectionParameter, _variable);
}

} // namespace VORN::Tarnox
