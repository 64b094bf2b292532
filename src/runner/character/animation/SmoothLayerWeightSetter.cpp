/*
 * Keeps one running fade per animator layer and moves each a step every update until it arrives.
 * `SetWeight` only records the goal; `Update` does the work and drops finished fades.
 */
#include "runner/character/animation/SmoothLayerWeightSetter.h"

#include "engine/animation/Animator.h"

#include <algorithm>

namespace VORN::Tarnox {

void SmoothLayerWeightSetter::OnCreate() {
    _animator = GetComponent<Animator>();
}

void SmoothLayerWeightSetter::SetWeight(int layerIndex, float weight, float duration) {
    // A layer already fading is redirected, so two fades never fight over one weight.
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
    // Starts from the animator's actual weight, which also makes the 0 given to a new fade
    // harmless.
    weight.Value = _animator->GetLayerWeight(fade.Layer);
    // Tested before the step: with the default threshold, 0.92 on the way to 1 is 0.08 short and
    // snaps to 1.
    const bool arrived = weight.Duration <= 0 || std::abs(weight.Target - weight.Value) < _snappingThreshold;
    weight.Update();
    _animator->SetLayerWeight(fade.Layer, arrived ? weight.Target : weight.Value);
    return arrived;
}

VORN_REFLECT(SmoothLayerWeightSetter, Component) {
    FIELDS(_smoothTime, _snappingThreshold);
}

} // namespace VORN::Tarnox
