#pragma once

#include "core/Task.h"
#include "services/accounts/auth/AuthProvider.h"

namespace VORN::Tarnox {

/// A link to a sign-in provider, with all that follows from it.
struct SocialProviderConnectionHelper {
    /// Links the provider, merges the cloud copy of the profile, and brings the player's name, friends, tournament and
    /// challenges up to date. False when the link failed; nothing else is done then. The cloud copy is uploaded only
    /// once it has been read or found missing, so a failed download never overwrites it.
    static Task<bool> ConnectToSocialProvider(Auth::AuthProvider authProvider);
};

} // namespace VORN::Tarnox
