#include "runner/character/animation/CharacterAnimationConfig.h"

#include "engine/animation/Animator.h"
#include "foundation/signals/EventChannel.h"
#include "runner/world/chunks/Block.h"

#include <algorithm>

namespace VORN::Tarnox {

namespace {

/// The running animation goes on from the same point in the new controller.
void SwitchKeepingPose(Animator& animator, const Shared<AnimatorController>& controller) {
    if (!controller)
        return;
    const AnimatorStateInfo state = animator.CurrentState();
    animator.SetController(controller);
    for (int layer = 0; layer < animator.LayerCount(); ++layer)
        animator.Play(state.Name, layer, state.NormalizedTime);
}

} // namespace

void SmoothLayerWeightSetter::OnCreate() {
    _animator = GetComponent<Animator>();
}

void SmoothLayerWeightSetter::SetWeight(int layerIndex, float weight, float duration) {
    const auto running = std::ranges::find(_weights, layerIndex, &Fade::Layer);
    Fade& fade = running != _weights.end() ? *running : _weights.emplace_back(Fade{.Layer = layerIndex, .Weight = 0});
    fade.Weight.Target = weight;
    fade.Weight.Duration = duration;
}

void SmoothLayerWeightSetter::Update() {
    for (auto fade = _weights.begin(); fade != _weights.end();)
        fade = Advance(*fade) ? _weights.erase(fade) : fade + 1;
}

bool SmoothLayerWeightSetter::Advance(Fade& fade) const {
    SmoothFloat& weight = fade.Weight;
    weight.Value = _animator->GetLayerWeight(fade.Layer);
    const bool arrived = weight.Duration <= 0 || std::abs(weight.Target - weight.Value) < _snappingThreshold;
    weight.Update();
    _animator->SetLayerWeight(fade.Layer, arrived ? weight.Target : weight.Value);
    return arrived;
}

void AnimationOverrideSet::Set(Animator& animator, const Shared<AnimatorController>& controller, float weight) const {
    if (_overrideMode == AnimationOverrideMode::OverrideController) {
        SwitchKeepingPose(animator, controller);
    } else if (_overrideMode == AnimationOverrideMode::SetLayerWeight) {
        if (const auto setter = animator.GetComponent<SmoothLayerWeightSetter>())
            setter->SetWeight(_layerIndex, weight);
        else
            animator.SetLayerWeight(_layerIndex, weight);
    }
}

bool AnimationOverrideSet::IsApplied(const Animator& animator) const {
    if (_overrideMode == AnimationOverrideMode::OverrideController)
        return animator.Controller() == _overrideController;
    return animator.GetLayerWeight(_layerIndex) > 0;
}

VORN_ENUM(AnimationOverrideMode, None, OverrideController, SetLayerWeight);

VORN_REFLECT(SmoothLayerWeightSetter, Component) {
    FIELDS(_smoothTime, _snappingThreshold);
}
VORN_REFLECT(AnimationOverrideSet) {
    FIELDS(_overrideMode, _overrideController, _layerIndex);
}
VORN_REFLECT(CharacterAnimationConfig, DataAsset) {
    FIELDS(StartTransitionDuration, GuardCatchLayer, CatchLayerWeightSmoothTime, TrainConfig);
    FIELDS(SuperSneakersOverride, PogostickOverride, JetpackOverride, HoverboardOverride);
    FIELDS(MagnetEnabled, MagnetDisabled, PogostickEnabled, PogostickDisabled);
    FIELDS(SuperSneakersEnabled, SuperSneakersDisabled, HoverboardEnabled, HoverboardDisabled);
}

} // namespace VORN::Tarnox
