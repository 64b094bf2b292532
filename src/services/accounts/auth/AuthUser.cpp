#include "services/accounts/auth/AuthUser.h"

#include "core/Format.h"
#include "core/Text.h"

#include <algorithm>

namespace VORN::Auth {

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

} // namespace VORN::Auth
