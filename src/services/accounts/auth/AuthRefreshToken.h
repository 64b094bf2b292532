#pragma once

#include "core/DateTime.h"

#include <string>

namespace VORN::Auth {

/// The long-lived token that buys identity tokens.
struct AuthRefreshToken {
    static AuthRefreshToken Invalid() { return {}; }

    bool IsValid() const { return !Token.empty(); }
    std::string ToString() const;
    bool operator==(const AuthRefreshToken&) const = default;

    std::string Token;
};

} // namespace VORN::Auth
