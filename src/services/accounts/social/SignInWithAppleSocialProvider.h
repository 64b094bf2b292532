/*
 * Declares the Apple provider, which holds its sign-in as a pair of strings mirrored in the
 * preferences. One private method writes the pair and another checks it and derives the connected
 * state, so the public calls share the same rules.
 */
#pragma once

#include "services/accounts/signin/applesignin/AppleSignInAuthentication.h"
#include "services/accounts/social/SocialProvider.h"

namespace VORN::Tarnox {

/// Keeps its user id and identity token in the preferences, which only the owner can read.
class SignInWithAppleSocialProvider final : public SocialProvider {
public:
    // These two keys are read and written as a pair; changing either one signs out players with a
    // saved session.
    static constexpr std::string_view UserIDKey = "SignInWithAppleUserID";
    static constexpr std::string_view TokenKey = "SignInWithAppleUserToken";

    explicit SignInWithAppleSocialProvider(Log logger) : _logger(logger), _authPlugin(std::move(logger)) {}

    Auth::AuthProvider AuthProvider() const override { return Auth::AuthProvider::Apple; }
    std::string PrettySocialProviderID() const override { return "Apple"; }
    bool IsAllowed() const override;
    bool ProvidesFriends() const override { return false; }
    // The same token that GetAuthCredentials wraps; empty while signed out.
    std::string ProviderAccessToken() const override { return _idToken; }
    Task<bool> InitializeProviderAsync(bool) override;
    Task<bool> ConnectToProvider() override;
    Task<> DisconnectFromProvider() override { co_return; }
    Task<std::optional<Auth::AuthProviderCredentials>> GetAuthCredentials() override;

private:
    void SetUserIdAndToken(std::string userID, std::string token);
    Task<> ValidateCredentials();

    // Must stay declared before _authPlugin: the constructor copies the logger here first and then
    // moves it into the plugin.
    Log _logger;
    std::string _userID;
    std::string _idToken;
    Auth::AppleSignIn::AppleSignInAuthentication _authPlugin;
};

} // namespace VORN::Tarnox
