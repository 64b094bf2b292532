/*
 * Registers the pickup for reflection, with no fields of its own.
 */
#include "runner/powers/pickups/SeasonTokenPickup.h"

namespace VORN::Tarnox {

VORN_REFLECT(SeasonTokenPickup, Pickup) {}

} // namespace VORN::Tarnox
