/*
 * Works out whether one provider's sign-in can be offered, from the provider number set on the
 * component. The status is a snapshot: it changes only when RefreshState runs, so a later change
 * of network or connection shows after the next call.
 */
#include "services/accounts/social/ConnectSocialProviderWidget.h"

#include "content/device/AppNetwork.h"
#include "core/Reflect.h"
#include "records/AppCore.h"
#include "records/AppManagers.h"
#include "services/accounts/AuthManager.h"

namespace VORN::Tarnox {
namespace {

std::optional<Auth::AuthProvider> AuthProviderOf(SocialProviderID id) {
    switch (id) {
    case SocialProviderID::Facebook: return Auth::AuthProvider::Facebook;
    case SocialProviderID::PlayGames: return Auth::AuthProvider::Play;
    case SocialProviderID::GameCenter: return Auth::AuthProvider::Gamecenter;
    case SocialProviderID::SignInWithApple: return Auth::AuthProvider::Apple;
    case SocialProviderID::Amazon: return Auth::AuthProvider::Amazon;
    case SocialProviderID::None: break;
    }
    // With no id, RefreshState skips the lookup and ends at NotAvailable.
    return std::nullopt;
}

} // namespace

void ConnectSocialProviderWidget::RefreshState() {
    const AuthManager& auth = AppManagers::Auth();
    const std::optional<Auth::AuthProvider> id = AuthProviderOf(_socialProviderId);
    const Shared<SocialProvider> provider = id ? auth.SocialIntegration.GetSocialProvider(*id) : nullptr;
    // The null test comes first because the next one dereferences the provider. Without a network
    // even a connected provider becomes NotAvailable.
    if (!provider || !provider->IsAllowed() || !AppCore::Network().IsAvailable())
        _connectionStatus = SocialConnectionStatus::NotAvailable;
    else
        _connectionStatus = auth.IsConnectedToProvider(*provider) ? SocialConnectionStatus::Connected
                                                                  : SocialConnectionStatus::NotConnected;
}

VORN_ENUM(SocialConnectionStatus, NotAvailable, NotConnected, Processing, Connected);
// Only the provider number is exposed as data; the status is left out, since RefreshState derives
// it.
VORN_REFLECT(ConnectSocialProviderWidget, Component) {
    FIELD(_socialProviderId);
}

} // namespace VORN::Tarnox
