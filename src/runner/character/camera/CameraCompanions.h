#pragma once

#include "engine/animation/Tween.h"
#include "engine/scene/Component.h"

#include <optional>

namespace VORN {
class Animator;
class Camera;
class ParticleSystem;
class SpawnPool;
} // namespace VORN

namespace VORN::Tarnox {

class SpeedStripesEffectController;
enum class ViewOcclusion;

/// The effects that hang in front of the game camera.
class CameraEffectsController final : public Component {
public:
    void PlayReviveEffect();
    /// Both may be called twice.
    void PlaySpeedStripes();
    void StopSpeedStripes();
    /// Returns a spawned effect to the pool.
    void StopEffect(Transform& effect);

private:
    VORN_REFLECTED;

    void Start() override;

    std::string _effectsPoolName;
    Ref<Transform> _reviveEffectParent;
    Ref<Transform> _speedStripesParent;
    Ref<ParticleSystem> _reviveEffectTemplate;
    Ref<SceneObject> _speedStripesEffect;

    Ref<ParticleSystem> _reviveEffect;
    Ref<SpawnPool> _pool;
    Ref<SpeedStripesEffectController> _speedStripes;
};

/// Swings the camera's parent from the home screen's shot to behind the runner, and back.
class CameraRigController final : public Component {
public:
    void OnStart();
    void OnReset();

private:
    VORN_REFLECTED;

    Ref<Animator> _animator;
};

/// Switches its object's camera off while a full-screen view hides the world.
class CameraOccluder final : public Component {
public:
    void OnOcclusionUpdate(ViewOcclusion occlusion);

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    Ref<Camera> _camera;
};

/// Glues its object to a target, with a shake on top.
class MainCameraController final : public Component {
public:
    void Shake();

    Ref<Transform> CurrentTransformTarget;

private:
    VORN_REFLECTED;

    void LateUpdate() override;

    float _shakeStrength = 1.5f;
    float _shakeDuration = 0.4f;
    Vec3 _shake;
    Tween _shakeTween;
};

/// Widens a camera's view on screens taller than `_maxAspect`, when it is enabled.
class CameraFovScreenAspectAdjuster final : public Component {
public:
    void RefreshFOV();
    /// Keeps the two aspects apart.
    void RefreshScalingAspect() { _scalingAspect = std::min(_maxAspect - 0.0001f, _scalingAspect); }
    void OnFieldsChanged() override { RefreshScalingAspect(); }

private:
    VORN_REFLECTED;

    void OnEnable() override { RefreshFOV(); }

    Ref<Camera> _camera;
    // Two points of the line from width over height to degrees.
    float _maxAspect = 9.0f / 16;
    float _maxFov = 70;
    float _scalingAspect = 6.0f / 13;
    float _scalingFov = 90;
};

namespace CameraUtils {
/// The point that `target` shows where `source` shows `position`, at `distance` or else as far away as it was.
Vec3 ConvertPositionBetweenCameraSpaces(const Camera& source, const Camera& target, Vec3 position,
                                        std::optional<float> distance = {});
} // namespace CameraUtils

} // namespace VORN::Tarnox
