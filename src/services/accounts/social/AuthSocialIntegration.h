#pragma once

#include "core/Ref.h"
#include "services/accounts/social/SocialProvider.h"

namespace VORN::Tarnox {

/// The sign-in providers of this build. Owned by `AuthManager`.
// TODO(social): the providers themselves; until then the game registers none, so there is no way to sign in.
class AuthSocialIntegration {
public:
    void Register(Shared<SocialProvider> provider) { _providers.push_back(std::move(provider)); }

    /// Empty for one that this build lacks.
    Shared<SocialProvider> GetSocialProvider(const Auth::AuthProvider& authProvider) const;
    bool IsProviderAllowed(const Auth::AuthProvider& authProvider) const;
    std::vector<Shared<SocialProvider>> GetAllowedProviders() const;
    /// Starts them all with the active profile's consent.
    Task<> InitializeProviders() const;
    /// The same after the consent has changed.
    void UpdateUserContent() const { InitializeProviders(); }

private:
    std::vector<Shared<SocialProvider>> _providers;
};

} // namespace VORN::Tarnox
