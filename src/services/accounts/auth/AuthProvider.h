#pragma once

#include "core/DateTime.h"

#include <optional>
#include <string>

namespace VORN::Auth {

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

} // namespace VORN::Auth
