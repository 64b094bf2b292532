/*
 * Lists a streak's four fields for reflection, and nothing more.
 */
#include "runner/world/chunks/BoundarySlotStreak.h"

#include "core/Reflect.h"

namespace VORN::Tarnox {

VORN_REFLECT(BoundarySlotStreak) {
    FIELDS(Side, StartOffset, Constraint, Length);
}

} // namespace VORN::Tarnox
