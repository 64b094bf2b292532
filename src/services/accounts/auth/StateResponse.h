#pragma once

#include "services/accounts/auth/AuthUser.h"

namespace VORN::Auth {

/// The reply of every account endpoint, not yet checked.
struct StateResponse {
    std::string IdentityToken;
    int IdentityTokenTTL = 0; ///< Seconds.
    std::string RefreshToken;
    std::optional<AuthUser> User;
};

} // namespace VORN::Auth
