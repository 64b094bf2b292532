/*
 * Holds what an Apple login yields; it is accepted only when both UserId and Token are filled.
 */
#pragma once

#include "core/Cancellation.h"

namespace VORN::Auth::AppleSignIn {

enum class UserDetectionStatus { LikelyReal, Unknown, Unsupported };

struct AppleCredentials {
    std::string UserId, UserName, UserEmail;
    std::string Token; ///< The identity token.
    UserDetectionStatus DetectionStatus = UserDetectionStatus::LikelyReal;
};

} // namespace VORN::Auth::AppleSignIn
