/*
 * Registers the collision direction names and the provider interface for reflection.
 */
#include "runner/world/entities/IEntityProvider.h"

#include "core/Reflect.h"

namespace VORN::Tarnox {

VORN_ENUM(CollisionDirectionForEntity, None, Left, Right, All);

VORN_REFLECT(IEntityProvider) {}

} // namespace VORN::Tarnox
