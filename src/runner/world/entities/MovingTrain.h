#pragma once

#include "runner/world/entities/TarnoxEntity.h"
#include "runner/world/entities/TrainMaterialHelper.h"

namespace VORN::Tarnox {

class RunnerBody;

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

} // namespace VORN::Tarnox
