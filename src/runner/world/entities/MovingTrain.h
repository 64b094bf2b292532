#pragma once

#include "engine/animation/AnimationCurve.h"
#include "engine/animation/Tween.h"
#include "runner/world/entities/TarnoxEntity.h"

namespace VORN {
class Material;
}

namespace VORN::Tarnox {

class RunnerBody;

/// On a moving train's looks: gives it materials of its own, so that the shader can move it alone.
class TrainMaterialHelper final : public Component {
public:
    /// Along z.
    void Displace(float position);
    /// The copy of the material with that instance id; null when the train does not use it.
    Shared<Material> GetCachedMaterial(int id) const;

private:
    void OnCreate() override { CacheMaterials(); }
    void CacheMaterials();

    std::vector<std::pair<int, Shared<Material>>> _materialCache;
};

/// A train that drives towards the runner and meets him where its chunk put it. Only its picture and its pickups move:
/// its collider stands still, and so is as long as the train seems to the runner who passes it.
class MovingTrain final : public TarnoxEntity {
public:
    float Speed() const { return _speed; }
    float Wagons() const { return _wagons; }
    /// How far ahead of its place it is drawn.
    float Distance() const { return _distance; }

private:
    VORN_REFLECTED;

    void OnCreate() override;
    void LateUpdate() override;
    void HandleGraphicsSpawned();
    void HandleDespawned();
    void ApplyDistance();

    Ref<Transform> _pickups; ///< The parent of what rides on it; may be null.
    float _speed = 1;        ///< As a multiple of the runner's.
    float _wagons = 5;

    Ref<TrainMaterialHelper> _materialHelper;
    Ref<RunnerBody> _characterMotor; ///< While it drives.
    Vec3 _pickupOffset;
    float _distance = 0;
};

class MovingTrainBlinkerConfig final : public DataAsset {
public:
    AnimationCurve Animation; ///< The lamps are lit where it is nearer to 1 than to 0.
    float Duration = 0;       ///< Seconds for one blink.
    int Loops = 0;
};

/// Flashes the lamps of the train that is its parent.
class MovingTrainBlinker final : public Component {
public:
    void OnCharacterEnter();

private:
    VORN_REFLECTED;

    void OnDisable() override { _tweener.Complete(); }

    Ref<MovingTrainBlinkerConfig> _config;
    Tween _tweener;
};

} // namespace VORN::Tarnox
