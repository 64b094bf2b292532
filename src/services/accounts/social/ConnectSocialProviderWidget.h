#pragma once

#include "engine/scene/Component.h"
#include "records/accounts/SocialProviderID.h"

namespace VORN::Tarnox {

enum class SocialConnectionStatus { NotAvailable, NotConnected, Processing, Connected };

/// The sign-in of one provider, where a screen offers it. The screen shows it only while the player is not connected.
// TODO(social): the button's connect and disconnect, and the rewards of a first connect. Until then no provider is
// registered, so the status stays NotAvailable and no screen shows the widget.
class ConnectSocialProviderWidget final : public Component {
public:
    /// Connected or NotConnected while the provider may be used and the network is up, else NotAvailable.
    void RefreshState();
    SocialConnectionStatus ConnectionStatus() const { return _connectionStatus; }

private:
    VORN_REFLECTED;

    SocialProviderID _socialProviderId = SocialProviderID::Facebook;
    SocialConnectionStatus _connectionStatus = SocialConnectionStatus::NotAvailable;
};

} // namespace VORN::Tarnox
