/*
 * Signs the player in with Apple and keeps the user id and token across starts. Both initialising
 * and connecting first check the stored pair with the plugin, and ConnectToProvider asks for new
 * credentials only when that check fails. The provider counts as connected only while both strings
 * are non-empty.
 */
#include "services/accounts/social/SignInWithAppleSocialProvider.h"

#include "platform/Preferences.h"

namespace VORN::Tarnox {

namespace {

using Platform::Preferences;

} // namespace

bool SignInWithAppleSocialProvider::IsAllowed() const {
    return AgeAllowsSocialProviders();
}

// Memory and preferences change together here. Two empty strings are the signed-out state, so a
// rejected pair does not come back at the next start.
void SignInWithAppleSocialProvider::SetUserIdAndToken(std::string userID, std::string token) {
    _userID = std::move(userID);
    _idToken = std::move(token);
    Preferences::SetString(UserIDKey, _userID);
    Preferences::SetString(TokenKey, _idToken);
    Preferences::Save();
}

// Sets _isConnected from the stored pair. If either half is missing, Apple is not asked and the
// result is unconnected.
Task<> SignInWithAppleSocialProvider::ValidateCredentials() {
    if (_userID.empty() || _idToken.empty()) {
        co_await Yield();
    } else {
        // Anything but a clear Authorized wipes the pair, including a cancelled or failed check;
        // the player then has to sign in again.
        try {
            if (co_await _authPlugin.GetCredentialsState(_userID, {}) !=
                Auth::AppleSignIn::AppleUserCredentialState::Authorized)
                SetUserIdAndToken("", "");
        } catch (const OperationCanceledException&) {
            SetUserIdAndToken("", "");
        } catch (...) {
            SetUserIdAndToken("", "");
            _logger.Exception(std::current_exception());
        }
    }
    _isConnected = !_userID.empty() && !_idToken.empty();
}

// Reads the saved pair before validating it, because ValidateCredentials works on the members
// alone. The result is true even when no sign-in was restored; IsConnected tells that.
Task<bool> SignInWithAppleSocialProvider::InitializeProviderAsync(bool) {
    try {
        _userID = Preferences::GetString(UserIDKey);
        _idToken = Preferences::GetString(TokenKey);
        co_await ValidateCredentials();
    } catch (...) {
        _logger.Exception(std::current_exception());
    }
    co_return true;
}

Task<bool> SignInWithAppleSocialProvider::ConnectToProvider() {
    try {
        co_await ValidateCredentials();
        if (_isConnected) {
            co_await Yield();
            co_return true;
        }
        // When the plugin is unavailable nothing is requested, and the test at the end gives
        // false.
        if (_authPlugin.IsAvailable()) {
            const auto credentials = co_await _authPlugin.RequestCredentials({});
            SetUserIdAndToken(credentials.UserId, credentials.Token);
        }
    } catch (const OperationCanceledException&) {
        SetUserIdAndToken("", "");
    } catch (const std::exception& error) {
        _logger.ErrorFormat("We had an exception in the AppleSignIn login flow: {0}", error.what());
        _logger.Exception(std::current_exception());
    }
    _isConnected = !_userID.empty() && !_idToken.empty();
    co_return _isConnected;
}

Task<std::optional<Auth::AuthProviderCredentials>> SignInWithAppleSocialProvider::GetAuthCredentials() {
    co_return Auth::AuthProviderCredentials::ForApple(_idToken);
}

} // namespace VORN::Tarnox
