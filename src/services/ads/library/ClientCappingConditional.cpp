#include "services/ads/library/ClientCappingConditional.h"

#include "core/Reflect.h"
#include "engine/assets/Assets.h"
#include "foundation/settings/Settings.h"

namespace VORN::Ads {

VORN_REFLECT(ClientCappingConditional, DataAsset) {}

} // namespace VORN::Ads
