/*
 * Follows the runner with a smoothed height and x and an unsmoothed z, within the limits that the
 * zone detector reports. `UpdateCamera` first applies the slope velocity, then stops if a zone
 * freezes the camera, and otherwise lets `FollowHeight` and `FollowLane` update their fields
 * before it writes the position. `ResetPosition` and `MoveThroughPortal` bypass the smoothing.
 */
#include "runner/character/camera/RunnerCameraController.h"

#include "engine/render/Camera.h"
#include "runner/character/motor/CharacterMotor.h"
#include "runner/world/WorldConstants.h"

namespace VORN::Tarnox {

namespace {

/// One frame of closing the gap by a factor of e in 1 / `rate` seconds.
float Approach(float value, float target, float rate) {
    return Lerp(value, target, 1 - std::exp(-rate * Time::DeltaTime()));
}

} // namespace

void RunnerCameraController::Start() {
    ResetPosition();
    _cameraCurrentHeight = DefaultCameraOffset().y;
    _cameraCurrentX = 0;
}

void RunnerCameraController::ResetPosition() {
    const Vec3 position = _characterMotion->WorldBodyCenterPosition() + DefaultCameraOffset();
    _cameraCurrentHeight = position.y;
    _cameraCurrentX = _cameraMiddleLanePosition = position.x;
    GetTransform().SetPosition(position);
    GetTransform().SetEulerAngles(_config->DefaultCameraRotation);
}

void RunnerCameraController::UpdateCamera() {
    if (!_characterMotion || !Camera::Main()) {
        return;
    }
    const float dt = Time::DeltaTime();
    const Vec3 center = _characterMotion->WorldBodyCenterPosition();
    const float target = center.y + DefaultCameraOffset().y;
    GetTransform().SetEulerAngles(_config->DefaultCameraRotation);

    // On a slope it moves with the runner, instead of trailing behind.
    if (_characterMotion->Grounded()) {
        _velocityY = Lerp(_velocityY, _characterMotion->Velocity.y, 2 * dt);
    }
    if ((target - _cameraCurrentHeight) * _velocityY > 0) {
        _cameraCurrentHeight += dt * _velocityY;
    }
    // This comes before the position is written, so a frozen camera stays in place with only its
    // rotation set.
    if (_detector->StopsCamera()) {
        return;
    }

    // The cap lowers only the target. The least height above the runner is applied later, in
    // `FollowHeight`, and wins if the two conflict.
    FollowHeight(std::min(target, _detector->GetMaxCameraHeight()), center.y);
    FollowLane(center.x);
    GetTransform().SetPosition({_cameraCurrentX, _cameraCurrentHeight, center.z + DefaultCameraOffset().z});
}

void RunnerCameraController::FollowHeight(float target, float centerY) {
    // In the air it lets the runner rise by one jump before it follows.
    const float slack = _characterMotion->Grounded() ? 0 : _characterMotion->Abilities().JumpHeight();
    const float height = Approach(_cameraCurrentHeight, std::clamp(_cameraCurrentHeight, target - slack, target), 5);
    const float offset = DefaultCameraOffset().y;
    // These limits hold however far the smoothing lags. With the default offset of 4 and the
    // runner's centre at 1, the height stays between 1 + 4 * 0.25 = 2 and 1 + 4 + 2.2 = 7.2.
    _cameraCurrentHeight =
        std::min(std::max(height, centerY + offset * _minOffsetYScale), centerY + offset + _maxOffsetY);
}

void RunnerCameraController::FollowLane(float centerX) {
    using namespace WorldConstants;
    // While the runner is within half the total width of the middle, the middle stays put and only
    // the camera's x leans across.
    if (const float away = centerX - _cameraMiddleLanePosition; std::abs(away) > TotalWidth / 2) {
        _cameraMiddleLanePosition += (std::floor(away / CellWidth) - Sign(away)) * CellWidth;
    }
    _cameraCurrentX = Approach(_cameraCurrentX, Lerp(_cameraMiddleLanePosition, centerX, 0.85f), 10);
}

void RunnerCameraController::MoveThroughPortal(Vec3 oldCharacterCenterPosition) {
    // Call it after the teleport, with the centre from before it: a runner taken from x 2 to x 32
    // shifts the camera and its middle by 30.
    const Vec3 shift = _characterMotion->WorldBodyCenterPosition() - oldCharacterCenterPosition;
    const Vec3 position = GetTransform().Position() + shift;
    _cameraCurrentX = position.x;
    _cameraMiddleLanePosition += shift.x;
    GetTransform().SetPosition(position);
}

VORN_REFLECT(RunnerCameraController, Component) {
    FIELDS(_characterMotion, _config, _detector, _maxOffsetY, _minOffsetYScale);
}

} // namespace VORN::Tarnox
