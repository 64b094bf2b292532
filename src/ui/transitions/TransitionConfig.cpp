#include "ui/transitions/TransitionConfig.h"

#include "core/Reflect.h"
#include "engine/animation/Animator.h"
#include "engine/animation/Tween.h"
#include "foundation/logging/AppLegacyLoggers.h"
#include "ui/transitions/Propagators.h"

namespace VORN::Tarnox {
namespace {

const Log& UILog() {
    return AppLegacyLoggers::Instance().UI;
}

enum class Way { In, Out };

class InstantTransition final : public Transition {
public:
    explicit InstantTransition(Way way) : _way(way) {}

private:
    void DoTransition(AnimationTargets& targets) override {
        for (const Ref<RectTransform>& target : targets.AllTargets)
            target->Owner().SetActive(_way == Way::In);
        NotifyOnDone();
    }

    Way _way;
};

/// Base of the transitions that are one tween.
class TweenedTransition : public Transition {
public:
    TweenedTransition(const ScriptedTransitionConfig& config, Way way)
        : _way(way), _time(config.time), _ease(way == Way::In ? config.ShowEase : config.HideEase) {}

protected:
    /// `apply` gets how far the slice is in: 0 is gone, 1 at rest.
    Tween Run(std::function<void(float)> apply) {
        const float from = _way == Way::In ? 0 : 1;
        apply(from);
        return Tween::Value(*this, from, 1 - from, _time, std::move(apply)).SetEase(_ease).OnComplete([this] {
            NotifyOnDone();
        });
    }

    Way _way;

private:
    float _time;
    Ease _ease;
};

class ScaleTransition final : public TweenedTransition {
    using TweenedTransition::TweenedTransition;

    void DoTransition(AnimationTargets& targets) override {
        const Ref<RectTransform> target = targets.DefaultTarget;
        if (!target)
            return NotifyOnDone();
        const Vec3 fullScale = _way == Way::In ? Vec3(1) : target->LocalScale();
        Run([=](float share) { target->SetLocalScale(fullScale * share); }).SetUnscaled(_way == Way::Out);
    }
};

class SlideTransition final : public TweenedTransition {
public:
    SlideTransition(const SlideTransitionConfig& config, Way way)
        : TweenedTransition(config, way), _side(SideOf(config.SlideDirection)) {}

private:
    static Vec2 SideOf(SlideDirection direction) {
        switch (direction) {
        case SlideDirection::Left: return {-1, 0};
        case SlideDirection::Right: return {1, 0};
        case SlideDirection::Up: return {0, 1};
        case SlideDirection::Down: return {0, -1};
        }
        UILog().Warning("SlideTransition did not get a direction, using left as a fallback.");
        return {-1, 0};
    }

    void DoTransition(AnimationTargets& targets) override {
        std::vector<std::pair<Ref<NormalizedPositionPropagator>, Vec2>> moved; // With where each rests.
        for (const Ref<RectTransform>& target : targets.AllTargets) {
            if (const auto propagator = target->Owner().GetComponent<NormalizedPositionPropagator>())
                moved.emplace_back(propagator, _way == Way::In ? Vec2(0) : propagator->Position());
        }
        if (moved.empty())
            return NotifyOnDone();
        Run([moved, side = _side](float share) {
            for (const auto& [propagator, rest] : moved)
                propagator->SetPosition(LerpUnclamped(side, rest, share));
        }).SetUnscaled();
    }

    Vec2 _side;
};

class AnimatorTransition final : public Transition {
public:
    AnimatorTransition(const AnimatorTransitionTrigger* trigger, Way way)
        : _trigger(trigger ? trigger->Trigger : ""), _way(way) {}

private:
    void DoTransition(AnimationTargets& targets) override {
        for (const Ref<RectTransform>& target : targets.AllTargets)
            Start(target->Owner());
        if (_running == 0)
            NotifyOnDone();
    }

    void Start(SceneObject& target) {
        const Ref<Animator> animator = target.GetComponent<Animator>();
        const Ref<AnimationTargetEvents> events = target.GetComponent<AnimationTargetEvents>();
        if (!animator)
            return UILog().Warning("Unable to find Animatior component, panels using animations for transitioning "
                                   "should have an Animator component! No animation will be played.");
        if (!events)
            return UILog().Warning("Unable to find PanelAnimationEvents, panels using animations for transitioning "
                                   "should have a PanelAnimationEvents component!  No animation will be played.");

        ++_running;
        Event<>& done = _way == Way::In ? events->OnAnimateInDone : events->OnAnimateOutDone;
        done.Add(this, [this, animator, &done] {
            animator->SetEnabled(false);
            done.RemoveAll(this);
            if (--_running == 0)
                NotifyOnDone();
        });
        animator->SetEnabled(true);
        animator->SetTrigger(TriggerFor(*animator));
    }

    std::string TriggerFor(const Animator& animator) const {
        if (animator.FindParameter(_trigger))
            return _trigger;
        UILog().WarningFormat("AnimatorTransition was unable to match the parsed in trigger {0} to a parameter in the "
                              "related animator. Will transition instant as fallback.",
                              _trigger);
        return _way == Way::In ? "InstantInTrigger" : "InstantOutTrigger";
    }

    std::string _trigger;
    Way _way;
    int _running = 0;
};

} // namespace

Shared<Transition> InstantTransitionConfig::GetShowTransition() const {
    return New<InstantTransition>(Way::In);
}
Shared<Transition> InstantTransitionConfig::GetHideTransition() const {
    return New<InstantTransition>(Way::Out);
}
Shared<Transition> ScaleTransitionConfig::GetShowTransition() const {
    return New<ScaleTransition>(*this, Way::In);
}
Shared<Transition> ScaleTransitionConfig::GetHideTransition() const {
    return New<ScaleTransition>(*this, Way::Out);
}
Shared<Transition> SlideTransitionConfig::GetShowTransition() const {
    return New<SlideTransition>(*this, Way::In);
}
Shared<Transition> SlideTransitionConfig::GetHideTransition() const {
    return New<SlideTransition>(*this, Way::Out);
}
Shared<Transition> AnimatorTransitionConfig::GetShowTransition() const {
    return New<AnimatorTransition>(InTrigger, Way::In);
}
Shared<Transition> AnimatorTransitionConfig::GetHideTransition() const {
    return New<AnimatorTransition>(OutTrigger, Way::Out);
}

VORN_ENUM(SlideDirection, Left, Right, Up, Down);
VORN_REFLECT(TransitionConfig, DataAsset) {
    FIELD(Offset);
}
VORN_REFLECT(InstantTransitionConfig, TransitionConfig) {}
VORN_REFLECT(ScriptedTransitionConfig, TransitionConfig) {
    FIELDS(time, ShowEase, HideEase);
}
VORN_REFLECT(ScaleTransitionConfig, ScriptedTransitionConfig) {}
VORN_REFLECT(SlideTransitionConfig, ScriptedTransitionConfig) {
    FIELD(SlideDirection);
}
VORN_REFLECT(AnimatorTransitionTrigger, DataAsset) {
    FIELD(Trigger);
}
VORN_REFLECT(AnimatorTransitionConfig, TransitionConfig) {
    FIELDS(InTrigger, OutTrigger);
}

} // namespace VORN::Tarnox
