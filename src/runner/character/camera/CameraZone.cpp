/*
 * Gives a zone its trigger box on creation, withdraws it from its detector on disable, and works
 * out its height cap in world space.
 */
#include "runner/character/camera/CameraZone.h"

#include "runner/character/camera/CameraZoneDetector.h"
#include "runner/character/triggers/CharacterTrigger.h"
#include "runner/world/WorldConstants.h"

namespace VORN::Tarnox {

void CameraZone::OnCreate() {
    const Bounds box = WorldConstants::GetBlockLocalBounds(_size);
    AddCharacterTriggerBox(Owner(), box.Center, box.Size());
}

void CameraZone::OnDisable() {
    if (const auto detector = std::exchange(Detector, nullptr)) {
        detector->RemoveZone(this);
    }
}

float CameraZone::GetMaxHeight() const {
    // With the default size and offset, a zone at y 0 caps at two cell heights less 1.
    return GetTransform().Position().y + _size.y * WorldConstants::CellHeight - _topOffsetY;
}

VORN_REFLECT(CameraZone, Component) {
    FIELDS(_size, _topOffsetY, _stopsCamera);
}

} // namespace VORN::Tarnox
