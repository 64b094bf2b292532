#include "services/ads/library/PlacementConditionalEntry.h"

#include "core/Reflect.h"
#include "engine/assets/Assets.h"
#include "foundation/settings/Settings.h"

namespace VORN::Ads {

VORN_REFLECT(PlacementConditionalEntry) {
    FIELDS(PlacementName, Conditional);
}

} // namespace VORN::Ads
