#pragma once

#include "core/Ref.h"

#include <string_view>

namespace VORN::Tarnox {

// TODO(accounts): the sign-in providers; until then none is allowed.
class AuthSocialIntegration {
public:
    bool IsProviderAllowed(std::string_view providerId) const { return false; }
};

/// Signs the player in. Owned by `AppManagers`.
// TODO(accounts): the manager itself.
class AuthManager : public Trackable {
public:
    void Initialize() {}

    AuthSocialIntegration SocialIntegration;
};

} // namespace VORN::Tarnox
