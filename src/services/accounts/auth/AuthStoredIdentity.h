#pragma once

#include "core/DateTime.h"
#include "services/accounts/auth/AuthIdentityToken.h"
#include "services/accounts/auth/AuthRefreshToken.h"
#include "services/accounts/auth/AuthUser.h"

#include <string>

namespace VORN::Auth {

/// All that makes a signed-in account: what the backend hands out and the storages keep.
struct AuthStoredIdentity {
    static AuthStoredIdentity Invalid() { return {}; }

    bool IsValid() const { return User.IsValid() && RefreshToken.IsValid(); }
    std::string ToString() const;
    bool operator==(const AuthStoredIdentity&) const = default;

    AuthUser User;
    AuthRefreshToken RefreshToken;
    AuthIdentityToken IdentityToken;
};

} // namespace VORN::Auth
