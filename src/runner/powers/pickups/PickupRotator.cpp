/*
 * Sets the yaw outright from a clock that all pickups share, so frames skipped out of sight cause
 * no drift. At time scale 1, a `SpawnZ` of 100 shifts it by 100 * -0.9 = -90 degrees.
 */
#include "runner/powers/pickups/PickupRotator.h"

#include "core/Reflect.h"
#include "engine/render/MeshRenderer.h"
#include "runner/world/effects/EffectsController.h"

namespace VORN::Tarnox {

void PickupRotator::Start() {
    if (_useVisibilityCheck)
        _modelRenderer = GetComponentInChildren<Renderer>();
}

void PickupRotator::Update() {
    if (_modelRenderer && !_modelRenderer->IsVisible())
        return;
    const float yaw = SpawnZ * _rotationOffset * Time::TimeScale + EffectsController::RotationTime * _rotationSpeed;
    GetTransform().SetLocalEulerAngles({0, yaw, 0});
}

VORN_REFLECT(PickupRotator, Component) {
    FIELDS(_rotationSpeed, _rotationOffset, _useVisibilityCheck);
}

} // namespace VORN::Tarnox
