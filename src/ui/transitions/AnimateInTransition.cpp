/*
 * Plays a clip on each target through its animator and waits for the clips to report their end.
 * Start records a running pair, listens for its done event and sets the trigger; HandleDone
 * removes the pair, and the last one out ends the transition.
 */
#include "ui/transitions/AnimateInTransition.h"

#include "engine/animation/Animator.h"
#include "engine/animation/Tween.h"
#include "foundation/logging/AppLegacyLoggers.h"
#include "ui/transitions/RootPropagator.h"

namespace VORN::Tarnox {
namespace {

const Log& UILog() {
    return AppLegacyLoggers::Instance().UI;
}
} // namespace

void AnimateTransition::DoTransition(AnimationTargets& targets) {
    for (const Ref<RectTransform>& target : targets.AllTargets)
        Start(target->Owner());
    // With no targets, or none that has both components, no event would come to end the
    // transition.
    if (_pairs.empty())
        NotifyOnDone();
}

void AnimateTransition::Start(SceneObject& target) {
    const Ref<Animator> animator = target.GetComponent<Animator>();
    const Ref<AnimationTargetEvents> events = target.GetComponent<AnimationTargetEvents>();
    if (!animator)
        return UILog().Warning("Unable to find Animatior component, panels using animations for transitioning "
                               "should have an Animator component! No animation will be played.");
    if (!events)
        return UILog().Warning("Unable to find PanelAnimationEvents, panels using animations for transitioning "
                               "should have a PanelAnimationEvents component!  No animation will be played.");

    const AnimatorAndEventPair& pair = _pairs.emplace_back(animator, events, TriggerFor(*animator));
    (_in ? events->OnAnimateInDone : events->OnAnimateOutDone).Add(this, [this, events] {
        // Looked up by its events because a reference into the vector could dangle once it grows
        // or shrinks. A repeated event finds no pair and is ignored.
        const auto pair = std::ranges::find(_pairs, events, &AnimatorAndEventPair::Events);
        if (pair != _pairs.end())
            HandleDone(*pair);
    });
    // HandleDone switches the animator off, so it must be on again before a trigger can play.
    animator->SetEnabled(true);
    animator->SetTrigger(pair.Trigger);
}

void AnimateTransition::HandleDone(const AnimatorAndEventPair& pair) {
    pair.Animator->SetEnabled(false);
    (_in ? pair.Events->OnAnimateInDone : pair.Events->OnAnimateOutDone).RemoveAll(this);
    // Matches by address; `pair` lies in this vector and must not be used afterwards.
    std::erase_if(_pairs, [&](const AnimatorAndEventPair& each) { return &each == &pair; });
    if (_pairs.empty())
        NotifyOnDone();
}

std::string AnimateTransition::TriggerFor(const Animator& animator) const {
    if (animator.FindParameter(_trigger))
        return _trigger;
    UILog().WarningFormat("AnimatorTransition was unable to match the parsed in trigger {0} to a parameter in the "
                          "related animator. Will transition instant as fallback.",
                          _trigger);
    return _in ? "InstantInTrigger" : "InstantOutTrigger";
}

} // namespace VORN::Tarnox
