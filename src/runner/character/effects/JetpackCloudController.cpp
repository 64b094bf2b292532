/*
 * Moves an exhaust cloud to its nozzle after each frame's updates and sways its yaw by a sine;
 * enabling drops the target, so Attach must follow the enable.
 */
#include "runner/character/effects/JetpackCloudController.h"

#include "core/Reflect.h"
#include "runner/world/effects/SmoothFloat.h"

namespace VORN::Tarnox {

void JetpackCloudController::OnEnable() {
    Detach();
    _rotationVelocity = 0;
}

void JetpackCloudController::Attach(Transform& target) {
    _attached = true;
    _target = &target;
    GetTransform().SetPosition(target.Position());
    // Clouds attached in the same frame start from the same time, so only their offset and speed
    // set their sways apart.
    _localTime = static_cast<float>(Time::Now());
}

void JetpackCloudController::LateUpdate() {
    if (!_attached || !_target)
        return;
    _localTime += Time::DeltaTime();
    const float yaw = DampedAngleStep(_baseRotation.y, _target->LocalEulerAngles().y, _rotationVelocity, _rotationTime);
    const float sway = std::sin(_rotationOffset + _localTime * _rotationSpeed) * _rotationIntensity;
    GetTransform().SetPosition(_target->Position());
    GetTransform().SetLocalEulerAngles({_baseRotation.x, yaw + sway, _baseRotation.z});
}

VORN_REFLECT(JetpackCloudController, Component) {
    FIELDS(_rotationOffset, _rotationSpeed, _rotationIntensity, _rotationTime);
}

} // namespace VORN::Tarnox
