/*
 * Declares the Facebook provider, whose connected state joins a stored flag with a live look at
 * the SDK's token, so losing the token ends the connection without a call to
 * DisconnectFromProvider.
 */
#pragma once

#include "services/accounts/signin/facebook/FacebookAuthentication.h"
#include "services/accounts/social/SocialProvider.h"

namespace VORN::Tarnox {

/// Facebook, the one provider that gives friends. It counts as connected only while the service holds a token.
class FacebookSocialProvider final : public SocialProvider {
public:
    // The logger is copied, then moved into the plugin; this relies on _logger being declared
    // above _authPlugin.
    explicit FacebookSocialProvider(Log logger) : _logger(logger), _authPlugin(std::move(logger)) {}

    // Shared by ConnectToProvider and GetAuthCredentials, so both ask for the same permissions.
    static inline const std::vector<std::string> FacebookSDKNeededPermissions = {"public_profile", "user_friends"};

    Auth::AuthProvider AuthProvider() const override { return Auth::AuthProvider::Facebook; }
    std::string PrettySocialProviderID() const override { return "Facebook"; }
    bool IsAllowed() const override;
    bool ProvidesFriends() const override { return true; }
    std::string ProviderAccessToken() const override;
    Task<bool> InitializeProviderAsync(bool consentGiven) override;
    Task<bool> ConnectToProvider() override;
    Task<> DisconnectFromProvider() override;
    Task<std::optional<Auth::AuthProviderCredentials>> GetAuthCredentials() override;
    bool IsConnected() const override { return _isConnected && HasToken(); }

private:
    // An empty string stands for no token, which is what ProviderAccessToken returns when the SDK
    // has none.
    bool HasToken() const { return !ProviderAccessToken().empty(); }
    void MissingTokenRecoveryAttempt();

    Log _logger;
    Auth::Facebook::FacebookAuthentication _authPlugin;
};

} // namespace VORN::Tarnox
