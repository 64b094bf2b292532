/*
 * Lists a slot's side, offset and constraint for reflection.
 */
#include "runner/world/chunks/ChunkBoundarySlot.h"

#include "core/Reflect.h"

namespace VORN::Tarnox {

VORN_REFLECT(ChunkBoundarySlot) {
    FIELDS(Side, Offset, Constraint);
}

} // namespace VORN::Tarnox
