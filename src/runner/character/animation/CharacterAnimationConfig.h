#pragma once

#include "engine/scene/Component.h"
#include "runner/world/effects/Smoothed.h"

namespace VORN {
class Animator;
class AnimatorController;
class EventChannel;
} // namespace VORN

namespace VORN::Tarnox {

class BlockConfig;

/// Fades the layer weights of the animator beside it.
class SmoothLayerWeightSetter final : public Component {
public:
    void SetWeight(int layerIndex, float weight) { SetWeight(layerIndex, weight, _smoothTime); }
    /// A duration of 0 arrives with the next update.
    void SetWeight(int layerIndex, float weight, float duration);

private:
    VORN_REFLECTED;

    struct Fade {
        int Layer = 0;
        SmoothFloat Weight;
    };

    void OnCreate() override;
    void Update() override;
    /// Says whether the fade has arrived.
    bool Advance(Fade& fade) const;

    float _smoothTime = 0.1f;
    float _snappingThreshold = 0.1f;
    std::vector<Fade> _weights;
    Ref<Animator> _animator;
};

enum class AnimationOverrideMode { None, OverrideController, SetLayerWeight };

/// How a power changes the runner's animations: by another controller, or by a layer.
class AnimationOverrideSet {
public:
    void ApplyOverride(Animator& animator) const { Set(animator, _overrideController, 1); }
    void RemoveOverride(Animator& animator, const Shared<AnimatorController>& defaultController) const {
        Set(animator, defaultController, 0);
    }
    bool IsApplied(const Animator& animator) const;

private:
    VORN_REFLECTED;

    void Set(Animator& animator, const Shared<AnimatorController>& controller, float weight) const;

    AnimationOverrideMode _overrideMode = AnimationOverrideMode::None;
    Shared<AnimatorController> _overrideController;
    int _layerIndex = 0;
};

/// The settings of the runner's animation, and the channels on which powers announce themselves to it.
class CharacterAnimationConfig final : public DataAsset {
public:
    float StartTransitionDuration = 0; ///< Seconds from "RunStart" until the motor starts.
    int GuardCatchLayer = 1;
    float CatchLayerWeightSmoothTime = 0.2f;

    AnimationOverrideSet SuperSneakersOverride;
    AnimationOverrideSet PogostickOverride;
    AnimationOverrideSet JetpackOverride;
    AnimationOverrideSet HoverboardOverride;

    Ref<BlockConfig> TrainConfig; ///< Landing on a block of this kind is landing on a train.

    Ref<EventChannel> MagnetEnabled;
    Ref<EventChannel> MagnetDisabled;
    Ref<EventChannel> PogostickEnabled;
    Ref<EventChannel> PogostickDisabled;
    Ref<EventChannel> SuperSneakersEnabled;
    Ref<EventChannel> SuperSneakersDisabled;
    Ref<EventChannel> HoverboardEnabled;
    Ref<EventChannel> HoverboardDisabled;
};

} // namespace VORN::Tarnox
