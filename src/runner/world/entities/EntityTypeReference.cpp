/*
 * Exposes the entity type references to reflection under their member names.
 */
#include "runner/world/entities/EntityTypeReference.h"

#include "core/Reflect.h"

namespace VORN::Tarnox {

VORN_REFLECT(EntityTypeReference, Component) {
    FIELDS(Train, MovingTrain, Ramp, Ground, Gate);
}

} // namespace VORN::Tarnox
