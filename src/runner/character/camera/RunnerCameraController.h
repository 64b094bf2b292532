#pragma once

#include "runner/character/camera/CameraZoneDetector.h"
#include "runner/character/camera/RunnerCameraConfig.h"

namespace VORN::Tarnox {

class CharacterMotor;

/// A self-contained follow camera that respects camera zones, as an alternative to `CameraController`. Whoever uses it
/// calls `UpdateCamera` once a frame.
class RunnerCameraController final : public Component {
public:
    Transform& TargetTransform() const { return GetTransform(); }
    Vec3 DefaultCameraOffset() const { return _config->DefaultCameraOffset; }

    void ResetPosition();
    void UpdateCamera();
    /// Keeps its place relative to a runner that was just teleported.
    void MoveThroughPortal(Vec3 oldCharacterCenterPosition);

private:
    VORN_REFLECTED;

    void OnCreate() override { GetTransform().SetParent(nullptr); }
    void Start() override;
    void FollowHeight(float target, float centerY);
    void FollowLane(float centerX);

    Ref<CharacterMotor> _characterMotion;
    Ref<RunnerCameraConfig> _config;
    Ref<CameraZoneDetector> _detector;
    float _maxOffsetY = 2.2f;       ///< How far above its offset it may lag.
    float _minOffsetYScale = 0.25f; ///< The least share of its offset that it keeps.

    float _cameraCurrentHeight = 0;
    float _cameraCurrentX = 0;
    float _cameraMiddleLanePosition = 0; ///< The x that it centres on.
    float _velocityY = 0;
};

} // namespace VORN::Tarnox
