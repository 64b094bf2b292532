#pragma once

#include "core/Ref.h"

#include <string>
#include <string_view>
#include <vector>

namespace VORN::Tarnox {

// TODO(accounts): the sign-in providers; until then none is allowed.
class AuthSocialIntegration {
public:
    std::vector<std::string> GetAllowedProviders() const { return {}; }
    bool IsProviderAllowed(std::string_view providerId) const { return false; }
};

/// Signs the player in. Owned by `AppManagers`.
// TODO(accounts): the manager itself.
class AuthManager : public Trackable {
public:
    void Initialize() {}
    bool IsConnectedToProvider(std::string_view providerId) const { return false; }

    AuthSocialIntegration SocialIntegration;
};

} // namespace VORN::Tarnox
