/*
 * Registers the rewards-receiving component base with reflection and lists no fields.
 */
#include "meta/ads/crosspromo/RewardsReceiver.h"

#include "core/Reflect.h"
#include "meta/ads/crosspromo/CrossPromoManager.h"

namespace VORN::CrossPromo {

VORN_REFLECT(RewardsReceiver, Component) {}

} // namespace VORN::CrossPromo
