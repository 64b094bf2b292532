/*
 * Registers both key fields for reflection, with ProviderConfiguration as the base.
 */
#include "services/analytics/attribution/SingularSDKConfiguration.h"

#include "core/Reflect.h"

namespace VORN::UserAttribution {

VORN_REFLECT(SingularSDKConfiguration, ProviderConfiguration) {
    FIELDS(APIKey, APISecret);
}

} // namespace VORN::UserAttribution
