#pragma once

#include "core/Event.h"
#include "core/Task.h"
#include "engine/scene/Component.h"
#include "records/accounts/SocialProviderID.h"

namespace VORN::Tarnox {

enum class SocialConnectionStatus { NotAvailable, NotConnected, Processing, Connected };

/// The connect button of one sign-in provider, where a screen offers it. Its status follows the provider, the account
/// and the network; while an operation runs it is Processing and its button does nothing.
class ConnectSocialProviderWidget final : public Component {
public:
    /// Connected or NotConnected while the provider may be used and the network is up, else NotAvailable.
    void RefreshState();
    SocialConnectionStatus ConnectionStatus() const { return _connectionStatus; }
    void SetConnectionStatus(SocialConnectionStatus status) { _connectionStatus = status; }
    SocialProviderID ProviderId() const { return _socialProviderId; }

    /// By the status, under the busy overlay; the rewards of a first connect follow a success. Does nothing while
    /// NotAvailable or Processing.
    void ConnectOrDisconnect() { RunConnectOrDisconnect(); }
    /// The same, to wait for.
    Task<> RunConnectOrDisconnect();
    Task<bool> ConnectToProvider();
    Task<> DisconnectFromProvider();
    void GiveProviderRewards();

    /// After a connect or disconnect, once the status has been read again; also after a failure.
    Event<> OnOperationEnded;

private:
    VORN_REFLECTED;

    SocialProviderID _socialProviderId = SocialProviderID::Facebook;
    SocialConnectionStatus _connectionStatus = SocialConnectionStatus::NotAvailable;
};

} // namespace VORN::Tarnox
