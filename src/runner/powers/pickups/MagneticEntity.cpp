/*
 * Marks an entity as magnetized and hands it to the magnet system, which moves it until a new
 * spawn clears the mark or the target is gone.
 */
#include "runner/powers/pickups/MagneticEntity.h"

#include "runner/powers/pickups/MagnetSystem.h"
#include "runner/world/entities/EntityController.h"

namespace VORN::Tarnox {

void MagneticEntity::OnCreate() {
    Entity = GetComponent<EntityController>();
    Entity->OnSpawned.Add(this, [this](Ref<EntityController>) { _isMagnetized = false; });
}

void MagneticEntity::Magnetize(Ref<Transform> target) {
    // Raised before the mark and the target are set, so listeners still find the former ones.
    OnMagnetized.Raise();
    _isMagnetized = true;
    Target = target;
    _magnetSystem->AddMagneticEntity(this);
}

VORN_REFLECT(MagneticEntity, Component) {
    FIELDS(OnMagnetized, _magnetSystem);
}

} // namespace VORN::Tarnox
