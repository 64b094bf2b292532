/*
 * Registers the trigger name and catch-up time of a catch with reflection.
 */
#include "runner/character/DeathAnimationSet.h"

namespace VORN::Tarnox {

VORN_REFLECT(DeathAnimationSet, DataAsset) {
    FIELDS(_trigger, _catchupTime);
}

} // namespace VORN::Tarnox
