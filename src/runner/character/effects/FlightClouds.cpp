/*
 * Moves and sways the exhaust clouds of the jetpack and the pogo stick. The jetpack's controller
 * hands each cloud a nozzle to follow and tilts and stretches its own transform during a boost.
 * Clouds do their work in late update and stand still without a target.
 */
#include "runner/character/effects/FlightClouds.h"

#include "core/Reflect.h"
#include "core/Time.h"
#include "runner/world/effects/MotionEffects.h"
#include "runner/world/effects/Smoothed.h"

namespace VORN::Tarnox {

// Clears what an earlier use left behind, so a reused cloud waits for a new target.
void JetpackCloudController::OnEnable() {
    Detach();
    _rotationVelocity = 0;
}

void JetpackCloudController::Attach(Transform& target) {
    _attached = true;
    _target = &target;
    GetTransform().SetPosition(target.Position());
    _localTime = static_cast<float>(Time::Now());
}

// Yaw is eased towards the nozzle's, then a sine adds the sway: an intensity of 5 swings it up to
// 5 degrees either way. Pitch and roll stay at their base values.
void JetpackCloudController::LateUpdate() {
    if (!_attached || !_target)
        return;
    _localTime += Time::DeltaTime();
    const float yaw = DampedAngleStep(_baseRotation.y, _target->LocalEulerAngles().y, _rotationVelocity, _rotationTime);
    const float sway = std::sin(_rotationOffset + _localTime * _rotationSpeed) * _rotationIntensity;
    GetTransform().SetPosition(_target->Position());
    GetTransform().SetLocalEulerAngles({_baseRotation.x, yaw + sway, _baseRotation.z});
}

void JetpackEffectsController::OnCreate() {
    _baseRotation = GetTransform().EulerAngles();
    _baseScale = GetTransform().LocalScale();
}

// A boost cut short would otherwise leave its tilt and stretch for the next use.
void JetpackEffectsController::OnDisable() {
    _boostTimer = 0;
    ShowBoost(0);
}

void JetpackEffectsController::AttachToJetpack(const ModelAttachPoints& modelAttachPoints) {
    _leftCloud->Attach(*modelAttachPoints.GetAttachPoint(_leftCloudAttachPoint));
    _rightCloud->Attach(*modelAttachPoints.GetAttachPoint(_rightCloudAttachPoint));
}

void JetpackEffectsController::Detach() {
    _leftCloud->Detach();
    _rightCloud->Detach();
}

void JetpackEffectsController::Update() {
    if (_boostTimer <= 0)
        return;
    _boostTimer -= Time::DeltaTime();
    // Turns time left into progress: with an adjustment time of 2 and 1.5 seconds left, the curve
    // is read at 0.25.
    ShowBoost(_heightAdjustmentCurve.Evaluate(1 - _boostTimer / _heightAdjustmentTime));
}

// Works from the stored base and not from the current pose, so repeated calls do not add up and a
// strength of 0 restores it.
void JetpackEffectsController::ShowBoost(float strength) {
    GetTransform().SetEulerAngles(_baseRotation + strength * _heightAdjustmentRotationVector);
    GetTransform().SetLocalScale(_baseScale + strength * _heightAdjustmentScaleVector);
}

void PogostickEffectsController::AttachToPogostick(const ModelAttachPoints& modelAttachPoints) {
    _cloud->Target = modelAttachPoints.GetAttachPoint(_cloudAttachPoint);
}

void PogostickEffectsController::Dettach() {
    _cloud->Target = nullptr;
}

// Sways about y only, on top of whatever rotation the cloud has at that moment; no base angle is
// stored.
void PogostickEffectsController::LateUpdate() {
    if (!_cloud->Target)
        return;
    const float sway = std::sin(_extraRotationOffset + _extraRotationSpeed * static_cast<float>(Time::Now())) *
                       _cloudRotationIntensity;
    Transform& cloud = _cloud->GetTransform();
    cloud.SetLocalEulerAngles(cloud.LocalEulerAngles() + Vec3(0, sway, 0));
}

VORN_REFLECT(JetpackCloudController, Component) {
    FIELDS(_rotationOffset, _rotationSpeed, _rotationIntensity, _rotationTime);
}
VORN_REFLECT(JetpackEffectsController, Component) {
    FIELDS(_leftCloud, _rightCloud, _leftCloudAttachPoint, _rightCloudAttachPoint);
    FIELDS(_heightAdjustmentCurve, _heightAdjustmentTime, _heightAdjustmentRotationVector,
           _heightAdjustmentScaleVector);
}
VORN_REFLECT(PogostickEffectsController, Component) {
    FIELDS(_cloudRotationIntensity, _cloud, _cloudAttachPoint, _extraRotationSpeed, _extraRotationOffset);
}

} // namespace VORN::Tarnox
