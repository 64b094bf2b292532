/*
 * Lists the entry's two fields for reflection under their own names.
 */
#include "services/ads/library/PlacementConditionalEntry.h"

#include "core/Reflect.h"

namespace VORN::Ads {

VORN_REFLECT(PlacementConditionalEntry) {
    FIELDS(PlacementName, Conditional);
}

} // namespace VORN::Ads
