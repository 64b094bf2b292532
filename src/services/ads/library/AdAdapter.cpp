/*
 * Exposes the adapter's Id to reflection; DisplayName is computed from it.
 */
#include "services/ads/library/AdAdapter.h"

#include "core/Reflect.h"

namespace VORN::Ads {

VORN_REFLECT(AdAdapter) {
    FIELD(Id);
}

} // namespace VORN::Ads
