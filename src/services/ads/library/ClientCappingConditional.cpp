/*
 * Registers the rule type for reflection as a `DataAsset`, with no fields of its own.
 */
#include "services/ads/library/ClientCappingConditional.h"

#include "core/Reflect.h"

namespace VORN::Ads {

VORN_REFLECT(ClientCappingConditional, DataAsset) {}

} // namespace VORN::Ads
