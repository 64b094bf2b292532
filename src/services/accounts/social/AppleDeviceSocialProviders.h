#pragma once

// The providers of Game Center, Sign in with Apple and Login with Amazon. This build registers none of them, since
// their services exist only on other platforms; they keep the same contract as the others.

#include "services/accounts/signin/AppleDeviceAuthentication.h"
#include "services/accounts/social/SocialProvider.h"

namespace VORN::Tarnox {

/// After a cancelled or failed sign-in it is not offered again in this process, and after two never again.
class GameCenterSocialProvider final : public SocialProvider {
public:
    static constexpr std::string_view TimesCancelledKey = "gameCenterTimesCancelled";
    static constexpr int TimesAllowedCancel = 2;

    explicit GameCenterSocialProvider(Log logger);

    Auth::AuthProvider AuthProvider() const override { return Auth::AuthProvider::Gamecenter; }
    std::string PrettySocialProviderID() const override { return "Game Center"; }
    bool IsAllowed() const override;
    bool ProvidesFriends() const override { return false; }
    std::string ProviderAccessToken() const override { return {}; }
    Task<bool> InitializeProviderAsync(bool) override { co_return true; }
    Task<bool> ConnectToProvider() override;
    Task<> DisconnectFromProvider() override { co_return; }
    /// Good only after a sign-in.
    Task<std::optional<Auth::AuthProviderCredentials>> GetAuthCredentials() override;
    void ReportAchievementProgress(const std::string& achievementId, double progress,
                                   std::function<void(bool)> onReported) override;

private:
    Log _logger;
    std::string _userID;
    int _timesCancelled = 0;
    bool _cancelledNow = false;
    Auth::GameCenter::GameCenterAuthentication _authPlugin;
    std::optional<Auth::GameCenter::GameCenterCredentials> _cachedCredentials;
};

/// Keeps its user id and identity token in the preferences, which only the owner can read.
class SignInWithAppleSocialProvider final : public SocialProvider {
public:
    static constexpr std::string_view UserIDKey = "SignInWithAppleUserID";
    static constexpr std::string_view TokenKey = "SignInWithAppleUserToken";

    explicit SignInWithAppleSocialProvider(Log logger) : _logger(logger), _authPlugin(std::move(logger)) {}

    Auth::AuthProvider AuthProvider() const override { return Auth::AuthProvider::Apple; }
    std::string PrettySocialProviderID() const override { return "Apple"; }
    bool IsAllowed() const override;
    bool ProvidesFriends() const override { return false; }
    std::string ProviderAccessToken() const override { return _idToken; }
    Task<bool> InitializeProviderAsync(bool) override;
    Task<bool> ConnectToProvider() override;
    Task<> DisconnectFromProvider() override { co_return; }
    Task<std::optional<Auth::AuthProviderCredentials>> GetAuthCredentials() override;

private:
    void SetUserIdAndToken(std::string userID, std::string token);
    Task<> ValidateCredentials();

    Log _logger;
    std::string _userID;
    std::string _idToken;
    Auth::AppleSignIn::AppleSignInAuthentication _authPlugin;
};

class AmazonSocialProvider final : public SocialProvider {
public:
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
