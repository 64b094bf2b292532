#pragma once

#include "services/accounts/signin/applesignin/AppleCredentials.h"

namespace VORN::Auth::AppleSignIn {

/// What the native side hands over.
struct AppleUserInfo {
    std::string userId, email, displayName, idToken, error;
    bool userHasCancelled = false;
    UserDetectionStatus userDetectionStatus = UserDetectionStatus::LikelyReal;
};

} // namespace VORN::Auth::AppleSignIn
