/*
 * Keeps a list of the zones that trigger events report as entered and not yet left, and answers
 * the camera from it: the lowest cap, and whether one of them freezes it.
 */
#include "runner/character/camera/CameraZoneDetector.h"

#include "runner/character/motor/CharacterMotor.h"

namespace VORN::Tarnox {

float CameraZoneDetector::GetMaxCameraHeight() const {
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
    // Null entries are dropped as well, so a null `zone`, from a collider without one, removes
    // nothing else.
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

VORN_REFLECT(CameraZoneDetector, Component) {}

} // namespace VORN::Tarnox
