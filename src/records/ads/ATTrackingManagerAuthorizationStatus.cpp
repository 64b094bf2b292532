/*
 * Registers the tracking permission names for reflection; the first four have values 0 to 3, but
 * the last is 99999, so position is not value.
 */
#include "records/ads/ATTrackingManagerAuthorizationStatus.h"

#include "core/Reflect.h"

namespace VORN::Ads {

VORN_ENUM(ATTrackingManagerAuthorizationStatus, ATTrackingManagerAuthorizationStatusNotDetermined,
          ATTrackingManagerAuthorizationStatusRestricted, ATTrackingManagerAuthorizationStatusDenied,
          ATTrackingManagerAuthorizationStatusAuthorized, ATTrackingManagerAuthorizationNotSupported);

} // namespace VORN::Ads
