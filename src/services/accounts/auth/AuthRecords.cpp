#include "services/accounts/auth/AuthRecords.h"

#include "core/Format.h"
#include "core/Text.h"

#include <algorithm>

namespace VORN::Auth {
namespace {

/// The two ends of a token, or nothing of one so short that they would give it away.
std::string Abbreviate(const std::string& token) {
    constexpr size_t Shown = 10;
    constexpr size_t ShortestShown = 40;
    if (token.size() < ShortestShown)
        return "..";
    return token.substr(0, Shown) + ".." + token.substr(token.size() - Shown);
}

} // namespace

const AuthProvider AuthProvider::Facebook = "facebook";
const AuthProvider AuthProvider::Gamecenter = "gamecenter";
const AuthProvider AuthProvider::Play = "play";
const AuthProvider AuthProvider::Apple = "apple";
const AuthProvider AuthProvider::Amazon = "amazon";

AuthProvider::AuthProvider(std::string_view id) : ID(ToLower(id)) {}

std::string AuthIdentityToken::ToString() const {
    return IsValid() ? Format("Identity(\"{0}\", {1})", Abbreviate(Token), ExpiresAt) : "Identity(invalid)";
}

std::string AuthRefreshToken::ToString() const {
    return IsValid() ? Format("Refresh(\"{0}\")", Abbreviate(Token)) : "Refresh(invalid)";
}

std::string AuthUserLink::ToString() const {
    return Format("Link(\"{0}\",\"{1}\")", Provider.ID, ID);
}

std::optional<AuthUserLink> AuthUser::GetProviderLink(const AuthProvider& provider) const {
    const auto link = std::ranges::find(Links, provider, &AuthUserLink::Provider);
    return link != Links.end() ? std::optional(*link) : std::nullopt;
}

std::string AuthUser::ToString() const {
    if (!IsValid())
        return "User(invalid)";
    if (IsAnonymous())
        return Format("User(\"{0}\")", ID);
    return Format("User(\"{0}\",[{1}])", ID, Join(Links, ",", [](const auto& link) { return link.ToString(); }));
}

bool AuthUser::operator==(const AuthUser& other) const {
    return ID == other.ID && Links.size() == other.Links.size() &&
           std::ranges::all_of(Links, [&](const auto& link) { return other.GetProviderLink(link.Provider) == link; });
}

std::string AuthStoredIdentity::ToString() const {
    return IsValid() ? Format("Stored({0},{1})", User, RefreshToken) : "Stored(invalid)";
}

} // namespace VORN::Auth
