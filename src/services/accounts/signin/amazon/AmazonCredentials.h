/*
 * Holds the user's identity and token that an Amazon sign-in yields.
 */
#pragma once

#include <string>

namespace VORN::Auth::Amazon {

struct AmazonCredentials {
    std::string UserID, UserName, AuthToken;
};

} // namespace VORN::Auth::Amazon
