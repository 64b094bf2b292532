/*
 * Maps provider numbers to account service ids and back, with the switch as the single table: the
 * way back tries the numbers through it one by one.
 */
#include "services/accounts/social/AuthProviderExtensions.h"

namespace VORN::Tarnox {

Auth::AuthProvider AuthProviderExtensions::ToAuthProvider(SocialProviderID id) {
    switch (id) {
    case SocialProviderID::Facebook: return Auth::AuthProvider::Facebook;
    case SocialProviderID::PlayGames: return Auth::AuthProvider::Play;
    case SocialProviderID::GameCenter: return Auth::AuthProvider::Gamecenter;
    case SocialProviderID::SignInWithApple: return Auth::AuthProvider::Apple;
    case SocialProviderID::Amazon: return Auth::AuthProvider::Amazon;
    case SocialProviderID::None: break;
    }
    return Auth::AuthProvider{};
}

SocialProviderID AuthProviderExtensions::ToLegacySocialProviderId(const Auth::AuthProvider& authProvider) {
    // A new provider has to join this list as well as the switch, or its id comes back as None.
    // For Play, Facebook fails the comparison and PlayGames matches.
    for (const SocialProviderID id :
         {SocialProviderID::Facebook, SocialProviderID::PlayGames, SocialProviderID::GameCenter,
          SocialProviderID::SignInWithApple, SocialProviderID::Amazon})
        if (ToAuthProvider(id) == authProvider)
            return id;
    return SocialProviderID::None;
}

} // namespace VORN::Tarnox
