#pragma once

// The values that the account library passes around. An absent text is an empty one.

#include "core/DateTime.h"

#include <string>

namespace VORN::Auth {

/// The short-lived bearer token of every backend request.
struct AuthIdentityToken {
    static AuthIdentityToken Invalid() { return {}; }

    bool IsValid() const { return !Token.empty(); }
    bool IsValidAndNotExpiredAt(DateTime utcNow) const { return IsValid() && ExpiresAt >= utcNow; }
    /// Fit for a log: it never shows enough of the token to use it.
    std::string ToString() const;
    bool operator==(const AuthIdentityToken&) const = default;

    std::string Token;
    DateTime ExpiresAt;
};

} // namespace VORN::Auth
