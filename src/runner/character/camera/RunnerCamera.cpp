/*
 * Holds the camera zones, the detector that lists those the runner is in, and the follow camera
 * that obeys them. Trigger events fill the list, and `UpdateCamera` asks the detector whether to
 * freeze and how high it may go. Height and x are smoothed in fields of their own and written to
 * the transform at the end, while z follows the runner directly. A zone and its detector point at
 * each other, so a zone that is disabled takes itself off the list.
 */
#include "runner/character/camera/RunnerCamera.h"

#include "engine/render/Camera.h"
#include "runner/character/motor/CharacterMotor.h"
#include "runner/character/triggers/CharacterTrigger.h"
#include "runner/world/WorldConstants.h"

namespace VORN::Tarnox {
namespace {

/// One frame of closing the gap by a factor of e in 1 / `rate` seconds.
float Approach(float value, float target, float rate) {
    // At a rate of 5 a frame of 0.02 seconds closes 1 - e^-0.1, about 9.5% of the gap. Two frames
    // of 0.01 seconds close the same share, so the pace does not depend on the frame rate.
    return Lerp(value, target, 1 - std::exp(-rate * Time::DeltaTime()));
}

} // namespace

void CameraZone::OnCreate() {
    const Bounds box = WorldConstants::GetBlockLocalBounds(_size);
    AddCharacterTriggerBox(Owner(), box.Center, box.Size());
}

void CameraZone::OnDisable() {
    // The reference is cleared before the call, so disabling again without a new entry does
    // nothing.
    if (const auto detector = std::exchange(Detector, nullptr)) {
        detector->RemoveZone(this);
    }
}

float CameraZone::GetMaxHeight() const {
    return GetTransform().Position().y + _size.y * WorldConstants::CellHeight - _topOffsetY;
}

float CameraZoneDetector::GetMaxCameraHeight() const {
    // Infinity leaves the caller's `std::min` with its own target when the list is empty.
    float lowest = std::numeric_limits<float>::infinity();
    for (const Ref<CameraZone>& zone : _activeZones) {
        lowest = std::min(lowest, zone->GetMaxHeight());
    }
    return lowest;
}

bool CameraZoneDetector::StopsCamera() const {
    return std::ranges::any_of(_activeZones, &CameraZone::StopsCamera);
}

void CameraZoneDetector::RemoveZone(const CameraZone* zone) {
    std::erase_if(_activeZones, [zone](const CameraZone* active) { return !active || active == zone; });
}

void CameraZoneDetector::OnTriggerEnter(Collider& other) {
    if (const Ref<CameraZone> zone = other.GetComponent<CameraZone>()) {
        zone->Detector = this;
        _activeZones.push_back(zone);
    }
}

void CameraZoneDetector::OnTriggerExit(Collider& other) {
    RemoveZone(other.GetComponent<CameraZone>());
}

void RunnerCameraController::Start() {
    ResetPosition();
    _cameraCurrentHeight = DefaultCameraOffset().y;
    _cameraCurrentX = 0;
}

void RunnerCameraController::ResetPosition() {
    const Vec3 position = _characterMotion->WorldBodyCenterPosition() + DefaultCameraOffset();
    // The smoothed values move with the transform; otherwise the next update would ease from where
    // they were before.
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
        // In the air the last value from the ground is held.
        _velocityY = Lerp(_velocityY, _characterMotion->Velocity.y, 2 * dt);
    }
    // The velocity is used only if it leads towards the target: with the target above, a velocity
    // of 3 adds 0.06 in 0.02 seconds, and one of -3 adds nothing.
    if ((target - _cameraCurrentHeight) * _velocityY > 0) {
        _cameraCurrentHeight += dt * _velocityY;
    }
    if (_detector->StopsCamera()) {
        return;
    }

    FollowHeight(std::min(target, _detector->GetMaxCameraHeight()), center.y);
    FollowLane(center.x);
    GetTransform().SetPosition({_cameraCurrentX, _cameraCurrentHeight, center.z + DefaultCameraOffset().z});
}

void RunnerCameraController::FollowHeight(float target, float centerY) {
    // In the air it lets the runner rise by one jump before it follows.
    const float slack = _characterMotion->Grounded() ? 0 : _characterMotion->Abilities().JumpHeight();
    // The clamp picks the nearest point of the band from `target - slack` to `target`. With a
    // target of 10 and a slack of 3, a height of 8 stays, 5 heads for 7 and 12 heads for 10. On
    // the ground the band is the target alone.
    const float height = Approach(_cameraCurrentHeight, std::clamp(_cameraCurrentHeight, target - slack, target), 5);
    const float offset = DefaultCameraOffset().y;
    _cameraCurrentHeight =
        std::min(std::max(height, centerY + offset * _minOffsetYScale), centerY + offset + _maxOffsetY);
}

void RunnerCameraController::FollowLane(float centerX) {
    using namespace WorldConstants;
    if (const float away = centerX - _cameraMiddleLanePosition; std::abs(away) > TotalWidth / 2) {
        _cameraMiddleLanePosition += (std::floor(away / CellWidth) - Sign(away)) * CellWidth;
    }
    // The goal lies 85% of the way from the middle to the runner, so a runner 2 to the side draws
    // the camera 1.7 across.
    _cameraCurrentX = Approach(_cameraCurrentX, Lerp(_cameraMiddleLanePosition, centerX, 0.85f), 10);
}

void RunnerCameraController::MoveThroughPortal(Vec3 oldCharacterCenterPosition) {
    const Vec3 shift = _characterMotion->WorldBodyCenterPosition() - oldCharacterCenterPosition;
    const Vec3 position = GetTransform().Position() + shift;
    _cameraCurrentX = position.x;
    // The middle has to shift too, or `FollowLane` would take the teleport for a run to the side.
    _cameraMiddleLanePosition += shift.x;
    GetTransform().SetPosition(position);
}

VORN_REFLECT(CameraZone, Component) {
    FIELDS(_size, _topOffsetY, _stopsCamera);
}

VORN_REFLECT(CameraZoneDetector, Component) {}

VORN_REFLECT(RunnerCameraConfig, DataAsset) {
    FIELDS(DefaultCameraOffset, DefaultCameraRotation);
}

VORN_REFLECT(RunnerCameraController, Component) {
    FIELDS(_characterMotion, _config, _detector, _maxOffsetY, _minOffsetYScale);
}

} // namespace VORN::Tarnox
