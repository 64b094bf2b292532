#include "runner/world/entities/EntityType.h"

#include "core/Reflect.h"

namespace VORN::Tarnox {

VORN_ENUM(ImpactType, Regular, Soft, Hard);
VORN_ENUM(CollisionDirectionForEntity, None, Left, Right, All);

VORN_REFLECT(EntityType, KeyAsset) {
    FIELDS(ImpactType, ShouldClearOnRevive);
}

VORN_REFLECT(EntityTypeReference, Component) {
    FIELDS(Train, MovingTrain, Ramp, Ground, Gate);
}

VORN_REFLECT(IEntityProvider) {}

} // namespace VORN::Tarnox
