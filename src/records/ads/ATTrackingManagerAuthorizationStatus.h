#pragma once

namespace VORN::Ads {

/// The device's answer to the request for tracking permission. Conditions in game data spell these names in full.
enum class ATTrackingManagerAuthorizationStatus {
    ATTrackingManagerAuthorizationStatusNotDetermined,
    ATTrackingManagerAuthorizationStatusRestricted,
    ATTrackingManagerAuthorizationStatusDenied,
    ATTrackingManagerAuthorizationStatusAuthorized,
    ATTrackingManagerAuthorizationNotSupported = 99999,
};

} // namespace VORN::Ads
