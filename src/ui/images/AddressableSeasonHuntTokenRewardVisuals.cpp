/*
 * Reflects the set that the overridden VisualSet() hands to the base's loading.
 */
#include "ui/images/AddressableSeasonHuntTokenRewardVisuals.h"

#include "core/Reflect.h"

namespace VORN::Tarnox {

VORN_REFLECT(AddressableSeasonHuntTokenRewardVisuals, AddressableRewardVisuals) {
    FIELD(_itemVisualSet);
}

} // namespace VORN::Tarnox
