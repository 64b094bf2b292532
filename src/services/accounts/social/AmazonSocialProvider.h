/*
 * Declares a provider that starts with an empty token in each new object: initializing it restores
 * nothing and ignores the consent flag, and ConnectToProvider alone fills the token.
 */
#pragma once

#include "services/accounts/signin/amazon/AmazonAuthentication.h"
#include "services/accounts/social/SocialProvider.h"

namespace VORN::Tarnox {

class AmazonSocialProvider final : public SocialProvider {
public:
    // The plugin takes the moved logger, so _logger has to stay declared above _authPlugin:
    // members are built in declaration order.
    explicit AmazonSocialProvider(Log logger) : _logger(logger), _authPlugin(std::move(logger)) {}

    Auth::AuthProvider AuthProvider() const override { return Auth::AuthProvider::Amazon; }
    std::string PrettySocialProviderID() const override { return "Login with Amazon"; }
    bool IsAllowed() const override;
    bool ProvidesFriends() const override { return false; }
    std::string ProviderAccessToken() const override { return _authToken; }
    Task<bool> InitializeProviderAsync(bool) override { co_return true; }
    Task<bool> ConnectToProvider() override;
    Task<> DisconnectFromProvider() override;
    Task<std::optional<Auth::AuthProviderCredentials>> GetAuthCredentials() override;

private:
    Log _logger;
    std::string _authToken;
    std::string _userId;
    Auth::Amazon::AmazonAuthentication _authPlugin;
};

} // namespace VORN::Tarnox
