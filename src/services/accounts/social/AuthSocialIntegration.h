#pragma once

#include "core/Ref.h"
#include "foundation/logging/ILogChannel.h"
#include "foundation/logging/Log.h"
#include "foundation/logging/LogChannels.h"
#include "services/accounts/social/SocialProvider.h"

namespace VORN::Tarnox {

/// The sign-in providers of this build, Facebook first, then Play Games. Owned by `AuthManager`; they live as long.
class AuthSocialIntegration {
public:
    AuthSocialIntegration();

    /// In place of the one with the same id, as a test does.
    void Register(Shared<SocialProvider> provider);

    /// Empty for one that this build lacks.
    Shared<SocialProvider> GetSocialProvider(const Auth::AuthProvider& authProvider) const;
    bool IsProviderAllowed(const Auth::AuthProvider& authProvider) const;
    std::vector<Shared<SocialProvider>> GetAllowedProviders() const;
    /// Starts them all with the active profile's consent.
    Task<> InitializeProviders() const;
    /// The same after the consent has changed.
    void UpdateUserContent() const { InitializeProviders(); }

private:
    Log _logger = LogChannels::Engine("AuthManager", LogLevel::Error | LogLevel::Info);
    std::vector<Shared<SocialProvider>> _providers;
};

} // namespace VORN::Tarnox
