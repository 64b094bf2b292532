/*
 * Declares the Game Center provider, whose availability depends on its own record of failed
 * sign-ins. The count lives in the preferences and the flag in memory, while the credentials of a
 * successful sign-in are held for the later exchange with the account service.
 */
#pragma once

#include "services/accounts/signin/gamecenter/GameCenterAuthentication.h"
#include "services/accounts/signin/gamecenter/GameCenterCredentials.h"
#include "services/accounts/social/SocialProvider.h"

namespace VORN::Tarnox {

/// After a cancelled or failed sign-in it is not offered again in this process, and after two never again.
class GameCenterSocialProvider final : public SocialProvider {
public:
    // Another key would start the count again from 0 for players who already have one saved.
    static constexpr std::string_view TimesCancelledKey = "gameCenterTimesCancelled";
    static constexpr int TimesAllowedCancel = 2;

    explicit GameCenterSocialProvider(Log logger);

    Auth::AuthProvider AuthProvider() const override { return Auth::AuthProvider::Gamecenter; }
    std::string PrettySocialProviderID() const override { return "Game Center"; }
    bool IsAllowed() const override;
    bool ProvidesFriends() const override { return false; }
    std::string ProviderAccessToken() const override { return {}; }
    // Restores nothing: the provider stays unconnected until ConnectToProvider succeeds.
    Task<bool> InitializeProviderAsync(bool) override { co_return true; }
    Task<bool> ConnectToProvider() override;
    Task<> DisconnectFromProvider() override { co_return; }
    /// Good only after a sign-in.
    Task<std::optional<Auth::AuthProviderCredentials>> GetAuthCredentials() override;
    void ReportAchievementProgress(const std::string& achievementId, double progress,
                                   std::function<void(bool)> onReported) override;

private:
    // Has to stay declared before _authPlugin. Members are initialised in declaration order, and
    // the constructor copies the logger here before moving it into the plugin.
    Log _logger;
    std::string _userID;
    int _timesCancelled = 0;
    bool _cancelledNow = false;
    Auth::GameCenter::GameCenterAuthentication _authPlugin;
    std::optional<Auth::GameCenter::GameCenterCredentials> _cachedCredentials;
};

} // namespace VORN::Tarnox
