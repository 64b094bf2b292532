/*
 * Switches an entity's object on and off, and passes switching off on to its linked entities.
 */
#include "runner/world/entities/TarnoxEntity.h"

#include "core/Reflect.h"

namespace VORN::Tarnox {

void TarnoxEntity::Disable() {
    if (!Owner().ActiveInHierarchy()) {
        return;
    }
    // Must precede the loop: when two entities link to each other, the check above then ends the
    // recursion.
    Owner().SetActive(false);
    for (const Ref<TarnoxEntity>& linked : _linkedEntities) {
        linked->Disable();
    }
}

void TarnoxEntity::Spawn() {
    if (!Owner().ActiveInHierarchy()) {
        Owner().SetActive(true);
    }
}

VORN_REFLECT(TarnoxEntity, CacheBehavior, IEntityProvider) {
    FIELDS(_entityType, _linkedEntities);
}

} // namespace VORN::Tarnox
