#pragma once

#include "runner/character/camera/CameraZone.h"

namespace VORN::Tarnox {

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

} // namespace VORN::Tarnox
