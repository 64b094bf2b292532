#pragma once

#include "engine/physics/Collider.h"
#include "foundation/math/Vector3i.h"
#include "runner/world/chunks/Mirroring.h"

namespace VORN::Tarnox {

class CameraZoneDetector;
class CharacterMotor;

/// A box of whole cells in a route piece. While the runner is inside, it caps a camera's height or freezes it.
class CameraZone final : public Component, public ICellMirrorable {
public:
    float GetMaxHeight() const;
    bool StopsCamera() const { return _stopsCamera; }
    int MirrorCellWidth() const override { return _size.x; }

    Ref<CameraZoneDetector> Detector; ///< The one that entered last.

private:
    VORN_REFLECTED;

    void OnCreate() override;
    void OnDisable() override;

    Vector3i _size{3, 2, 4};
    float _topOffsetY = 1; ///< Kept clear under the top.
    bool _stopsCamera = false;
};

/// Beside the runner's collider: knows which zones it is in.
class CameraZoneDetector final : public Component, public ITriggerListener {
public:
    bool InActiveZone() const { return !_activeZones.empty(); }
    /// The lowest cap; infinite outside all zones.
    float GetMaxCameraHeight() const;
    bool StopsCamera() const;
    void RemoveZone(const CameraZone* zone);

private:
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    std::vector<Ref<CameraZone>> _activeZones;
};

class RunnerCameraConfig final : public DataAsset {
public:
    Vec3 DefaultCameraOffset{0, 4, -8};
    Vec3 DefaultCameraRotation{18, 0, 0};
};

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
