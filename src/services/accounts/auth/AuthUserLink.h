#pragma once

#include "core/DateTime.h"
#include "services/accounts/auth/AuthProvider.h"

#include <string>

namespace VORN::Auth {

struct AuthUserLink {
    std::string ToString() const;
    bool operator==(const AuthUserLink&) const = default;

    AuthProvider Provider;
    std::string ID; ///< Of the account at that provider.
};

} // namespace VORN::Auth
