#pragma once

#include "core/DateTime.h"
#include "services/accounts/auth/AuthProvider.h"
#include "services/accounts/auth/AuthUserLink.h"

#include <optional>
#include <string>
#include <vector>

namespace VORN::Auth {

struct AuthUser {
    static AuthUser Invalid() { return {}; }

    bool IsValid() const { return !ID.empty(); }
    bool IsAnonymous() const { return Links.empty(); }
    std::optional<AuthUserLink> GetProviderLink(const AuthProvider& provider) const;
    bool HasProvider(const AuthProvider& provider) const { return GetProviderLink(provider).has_value(); }
    std::string ToString() const;
    /// By id and links, in any order.
    bool operator==(const AuthUser& other) const;

    std::string ID;
    std::string Name;
    std::optional<std::string> ProfilePictureUrl;
    std::vector<AuthUserLink> Links;
};

} // namespace VORN::Auth
