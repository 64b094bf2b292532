/*
 * Points the cloud's follower at the pogo stick's attach point and adds a sine sway to the cloud's
 * yaw whenever the follower reports a step.
 */
#include "runner/character/effects/PogostickEffectsController.h"

#include "core/Reflect.h"
#include "runner/world/effects/SmoothFollow.h"

namespace VORN::Tarnox {

void PogostickEffectsController::AttachToPogostick(const ModelAttachPoints& modelAttachPoints) {
    _cloud->Target = modelAttachPoints.GetAttachPoint(_cloudAttachPoint);
    // Removing first keeps a second attach without a detach from swaying the cloud twice a step.
    _cloud->OnFollowed.Remove(this, &PogostickEffectsController::Sway);
    _cloud->OnFollowed.Add(this, &PogostickEffectsController::Sway);
}

void PogostickEffectsController::Dettach() {
    _cloud->Target = nullptr;
    _cloud->OnFollowed.Remove(this, &PogostickEffectsController::Sway);
}

void PogostickEffectsController::Sway() {
    // The phase comes from the global clock, so attaching again doesn't restart the sway.
    const float sway = std::sin(_extraRotationOffset + _extraRotationSpeed * static_cast<float>(Time::Now())) *
                       _cloudRotationIntensity;
    Transform& cloud = _cloud->GetTransform();
    cloud.SetLocalEulerAngles(cloud.LocalEulerAngles() + Vec3(0, sway, 0));
}

VORN_REFLECT(PogostickEffectsController, Component) {
    FIELDS(_cloudRotationIntensity, _cloud, _cloudAttachPoint, _extraRotationSpeed, _extraRotationOffset);
}

} // namespace VORN::Tarnox
