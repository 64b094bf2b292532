/*
 * Holds one provider's connection status and runs its connect and disconnect.
 * RunConnectOrDisconnect picks the operation by the stored status and covers it with the overlay;
 * the operation sets Processing, waits for the service, then reads the status again and raises
 * OnOperationEnded.
 */
#include "meta/social/ConnectSocialProviderWidget.h"

#include "content/device/AppNetwork.h"
#include "core/Reflect.h"
#include "meta/economy/RewardsManager.h"
#include "meta/social/SocialProviderConnectionHelper.h"
#include "records/AppCore.h"
#include "records/AppManagers.h"
#include "services/accounts/AuthManager.h"
#include "services/accounts/social/AuthProviderExtensions.h"
#include "ui/ThinkingOverlay.h"

namespace VORN::Tarnox {

void ConnectSocialProviderWidget::RefreshState() {
    const AuthManager& auth = AppManagers::Auth();
    const Auth::AuthProvider id = AuthProviderExtensions::ToAuthProvider(_socialProviderId);
    const Shared<SocialProvider> provider = auth.SocialIntegration.GetSocialProvider(id);
    // The null check comes first because the later tests use the provider.
    if (!provider || !provider->IsAllowed() || !AppCore::Network().IsAvailable())
        _connectionStatus = SocialConnectionStatus::NotAvailable;
    else
        _connectionStatus = auth.IsConnectedToProvider(*provider) ? SocialConnectionStatus::Connected
                                                                  : SocialConnectionStatus::NotConnected;
}

Task<> ConnectSocialProviderWidget::RunConnectOrDisconnect() {
    if (_connectionStatus != SocialConnectionStatus::NotConnected &&
        _connectionStatus != SocialConnectionStatus::Connected)
        co_return;
    ThinkingOverlay::Show();
    // Hides the overlay when the coroutine ends, also when the awaited operation throws.
    const auto hide = Finally(&ThinkingOverlay::Hide);
    if (_connectionStatus == SocialConnectionStatus::NotConnected) {
        // By this point the status has been refreshed and OnOperationEnded raised; rewards come
        // after both, and an exception skips them.
        if (co_await ConnectToProvider())
            GiveProviderRewards();
    } else {
        co_await DisconnectFromProvider();
    }
}

// However the operation ends, the status is read again, so that a failure never leaves the button Processing.
Task<bool> ConnectSocialProviderWidget::ConnectToProvider() {
    if (_connectionStatus != SocialConnectionStatus::NotConnected) {
        co_await Yield();
        co_return false;
    }
    // Set before the wait so that another press is refused meanwhile. A success normally goes
    // NotConnected, Processing, Connected; if the network drops on the way it ends as
    // NotAvailable.
    _connectionStatus = SocialConnectionStatus::Processing;
    const auto refresh = Finally([this] {
        // Comes before the event, whose listeners read ConnectionStatus() and would otherwise
        // still see Processing.
        RefreshState();
        OnOperationEnded.Raise();
    });
    co_return co_await SocialProviderConnectionHelper::ConnectToSocialProvider(
        AuthProviderExtensions::ToAuthProvider(_socialProviderId));
}

// Returns no result: the caller learns the outcome from the refreshed status or from the
// exception.
Task<> ConnectSocialProviderWidget::DisconnectFromProvider() {
    if (_connectionStatus != SocialConnectionStatus::Connected) {
        co_await Yield();
        co_return;
    }
    _connectionStatus = SocialConnectionStatus::Processing;
    const auto refresh = Finally([this] {
        RefreshState();
        OnOperationEnded.Raise();
    });
    co_await AppManagers::Auth().DisconnectProvider(AuthProviderExtensions::ToAuthProvider(_socialProviderId));
}

void ConnectSocialProviderWidget::GiveProviderRewards() {
    AppManagers::Rewards().GiveSocialProviderRewards(AuthProviderExtensions::ToAuthProvider(_socialProviderId).ID);
}

VORN_ENUM(SocialConnectionStatus, NotAvailable, NotConnected, Processing, Connected);
VORN_REFLECT(ConnectSocialProviderWidget, Component) {
    // The status is not listed; it starts as NotAvailable, so a press does nothing until
    // RefreshState or SetConnectionStatus has changed it.
    FIELD(_socialProviderId);
    METHOD(ConnectOrDisconnect);
}

} // namespace VORN::Tarnox
