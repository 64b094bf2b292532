/*
 * Registers the pairing of a power-up id with its configs.
 */
#include "runner/powers/PowerupUpgradeSet.h"

namespace VORN::Tarnox {

VORN_REFLECT(PowerupUpgradeSet) {
    FIELDS(PowerupId, PowerConfigSet);
}

} // namespace VORN::Tarnox
