#pragma once

// The values that the account library passes around. An absent text is an empty one.

#include "core/DateTime.h"

#include <optional>
#include <string>
#include <vector>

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

/// The long-lived token that buys identity tokens.
struct AuthRefreshToken {
    static AuthRefreshToken Invalid() { return {}; }

    bool IsValid() const { return !Token.empty(); }
    std::string ToString() const;
    bool operator==(const AuthRefreshToken&) const = default;

    std::string Token;
};

/// A sign-in provider, by the lower-case id that the backend uses in paths and links.
struct AuthProvider {
    static const AuthProvider Facebook, Gamecenter, Play, Apple, Amazon;

    AuthProvider() = default;
    AuthProvider(std::string_view id);
    AuthProvider(const char* id) : AuthProvider(std::string_view(id)) {}
    /// A missing id becomes "invalid".
    static AuthProvider FromId(const std::optional<std::string>& id) { return {id.value_or("invalid")}; }

    std::string ToString() const { return "Provider(" + ID + ")"; }
    bool operator==(const AuthProvider&) const = default;

    std::string ID;
};

struct AuthUserLink {
    std::string ToString() const;
    bool operator==(const AuthUserLink&) const = default;

    AuthProvider Provider;
    std::string ID; ///< Of the account at that provider.
};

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

class IAuthClock {
public:
    virtual ~IAuthClock() = default;
    virtual DateTime NowUTC() const = 0;
};

class WallClock final : public IAuthClock {
public:
    DateTime NowUTC() const override { return DateTime::UtcNow(); }
};

} // namespace VORN::Auth
