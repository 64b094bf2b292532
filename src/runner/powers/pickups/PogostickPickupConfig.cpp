/*
 * Registers the jump's fields, with the spawner's full type included here because the two headers
 * cannot include each other.
 */
#include "runner/powers/pickups/PogostickPickupConfig.h"

#include "core/Reflect.h"
#include "runner/powers/pickups/PogostickCoinSpawner.h"

namespace VORN::Tarnox {

VORN_REFLECT(PogostickPickupConfig, DataAsset) {
    FIELDS(JumpHeight, JumpDistance, JumpHeightCurve, JumpApexTime, CoinSpawner, CoinDespawnOffset);
}

} // namespace VORN::Tarnox
