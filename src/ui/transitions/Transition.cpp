#include "ui/transitions/Transition.h"

#include "engine/animation/Animator.h"
#include "engine/animation/Tween.h"
#include "foundation/logging/AppLegacyLoggers.h"
#include "ui/transitions/Propagators.h"

namespace VORN::Tarnox {
namespace {

const Log& UILog() {
    return AppLegacyLoggers::Instance().UI;
}

Vec2 SideOf(SlideDirection direction) {
    switch (direction) {
    case SlideDirection::Left: return {-1, 0};
    case SlideDirection::Right: return {1, 0};
    case SlideDirection::Up: return {0, 1};
    case SlideDirection::Down: return {0, -1};
    }
    UILog().Warning("SlideTransition did not get a direction, using left as a fallback.");
    return {-1, 0};
}

} // namespace

void Transition::StartTransition() {
    if (_targets)
        DoTransition(*_targets);
    else
        UILog().Warning("Trying to start transition without target");
}

void Transition::StopTransition() {
    Tween::KillAll(*this);
    OnDone.Clear();
}

void Transition::NotifyOnDone() {
    const auto self = shared_from_this();
    std::exchange(OnDone, {}).Raise();
}

void InstantTransition::DoTransition(AnimationTargets& targets) {
    for (const Ref<RectTransform>& target : targets.AllTargets)
        target->Owner().SetActive(_show);
    NotifyOnDone();
}

Tween TweenedTransition::Run(std::function<void(float)> apply) {
    const float from = _show ? 0 : 1;
    apply(from);
    return Tween::Value(*this, from, 1 - from, _time, std::move(apply)).SetEase(_ease).OnComplete([this] {
        NotifyOnDone();
    });
}

void ScaleTransition::DoTransition(AnimationTargets& targets) {
    const Ref<RectTransform> target = targets.DefaultTarget;
    if (!target)
        return NotifyOnDone();
    const Vec3 fullScale = _show ? Vec3(1) : target->LocalScale();
    Run([=](float share) { target->SetLocalScale(fullScale * share); }).SetUnscaled(!_show);
}

SlideTransition::SlideTransition(bool show, float time, SlideDirection direction, Ease ease)
    : TweenedTransition(show, time, ease), _side(SideOf(direction)) {}

void SlideTransition::DoTransition(AnimationTargets& targets) {
    std::vector<std::pair<Ref<NormalizedPositionPropagator>, Vec2>> moved; // With where each rests.
    for (const Ref<RectTransform>& target : targets.AllTargets) {
        if (const auto propagator = target->Owner().GetComponent<NormalizedPositionPropagator>())
            moved.emplace_back(propagator, _show ? Vec2(0) : propagator->Position());
    }
    if (moved.empty())
        return NotifyOnDone();
    Run([moved, side = _side](float share) {
        for (const auto& [propagator, rest] : moved)
            propagator->SetPosition(LerpUnclamped(side, rest, share));
    }).SetUnscaled();
}

void AnimateTransition::DoTransition(AnimationTargets& targets) {
    for (const Ref<RectTransform>& target : targets.AllTargets)
        Start(target->Owner());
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
        const auto pair = std::ranges::find(_pairs, events, &AnimatorAndEventPair::Events);
        if (pair != _pairs.end())
            HandleDone(*pair);
    });
    animator->SetEnabled(true);
    animator->SetTrigger(pair.Trigger);
}

void AnimateTransition::HandleDone(const AnimatorAndEventPair& pair) {
    pair.Animator->SetEnabled(false);
    (_in ? pair.Events->OnAnimateInDone : pair.Events->OnAnimateOutDone).RemoveAll(this);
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
