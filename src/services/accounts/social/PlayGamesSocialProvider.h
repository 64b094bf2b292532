#pragma once

#include "services/accounts/signin/playgames/GooglePlayGamesAuthentication.h"
#include "services/accounts/social/SocialProvider.h"

namespace VORN::Tarnox {

/// Play Games: a sign-in whose credential is a one-time code for the account service.
class PlayGamesSocialProvider final : public SocialProvider {
public:
    explicit PlayGamesSocialProvider(Log logger) : _logger(logger), _authPlugin(std::move(logger)) {}

    Auth::AuthProvider AuthProvider() const override { return Auth::AuthProvider::Play; }
    std::string PrettySocialProviderID() const override { return "Play Games"; }
    bool IsAllowed() const override;
    bool ProvidesFriends() const override { return false; }
    std::string ProviderAccessToken() const override { return {}; }
    Task<bool> InitializeProviderAsync(bool consentGiven) override;
    Task<bool> ConnectToProvider() override;
    Task<> DisconnectFromProvider() override;
    Task<std::optional<Auth::AuthProviderCredentials>> GetAuthCredentials() override;

private:
    Log _logger;
    std::string _userID; ///< The signed-in player's id at Play Games.
    Auth::GooglePlayGames::GooglePlayGamesAuthentication _authPlugin;
};

} // namespace VORN::Tarnox
