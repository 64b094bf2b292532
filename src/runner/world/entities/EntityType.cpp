/*
 * Registers the impact kinds by name, and the settings of an entity type, for reflection.
 */
#include "runner/world/entities/EntityType.h"

#include "core/Reflect.h"

namespace VORN::Tarnox {

VORN_ENUM(ImpactType, Regular, Soft, Hard);

VORN_REFLECT(EntityType, KeyAsset) {
    FIELDS(ImpactType, ShouldClearOnRevive);
}

} // namespace VORN::Tarnox
