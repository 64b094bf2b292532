#pragma once

#include "records/accounts/SocialProviderID.h"
#include "services/accounts/auth/AuthProvider.h"

namespace VORN::Tarnox {

/// Between the account service's provider ids and the numbers by which screens and game data name a provider.
struct AuthProviderExtensions {
    /// None gives a provider whose id is empty, which no provider has.
    static Auth::AuthProvider ToAuthProvider(SocialProviderID id);
    /// None for an id that has no number.
    static SocialProviderID ToLegacySocialProviderId(const Auth::AuthProvider& authProvider);
};

} // namespace VORN::Tarnox
