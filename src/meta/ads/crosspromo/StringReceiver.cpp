/*
 * Registers the text-receiving component base with reflection and lists no fields.
 */
#include "meta/ads/crosspromo/StringReceiver.h"

#include "core/Reflect.h"
#include "meta/ads/crosspromo/CrossPromoManager.h"

namespace VORN::CrossPromo {

VORN_REFLECT(StringReceiver, Component) {}

} // namespace VORN::CrossPromo
