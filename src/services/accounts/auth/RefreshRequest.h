#pragma once

#include "services/accounts/auth/AuthProviderCredentials.h"

namespace VORN::Auth {

struct RefreshRequest {
    std::string RefreshToken;
    std::string FBAccessToken;
};

} // namespace VORN::Auth
