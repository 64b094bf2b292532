#include "services/ads/library/AdAdapter.h"

#include "core/Reflect.h"
#include "engine/assets/Assets.h"
#include "foundation/settings/Settings.h"

namespace VORN::Ads {

VORN_REFLECT(AdAdapter) {
    FIELD(Id);
}

} // namespace VORN::Ads
