#pragma once

#include "engine/scene/Component.h"

#include <optional>

namespace VORN {
class Camera;
class ParticleSystem;
class SpawnPool;
} // namespace VORN

namespace VORN::Tarnox {

class SpeedStripesEffectController;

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

namespace CameraUtils {

/// The point that `target` shows where `source` shows `position`, at `distance` or else as far away as it was.
Vec3 ConvertPositionBetweenCameraSpaces(const Camera& source, const Camera& target, Vec3 position,
                                        std::optional<float> distance = {});

} // namespace CameraUtils

} // namespace VORN::Tarnox
