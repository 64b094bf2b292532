/*
 * Signs players in through Game Center, Apple or Amazon, each by way of its own _authPlugin, and
 * keeps what the plugin returns for GetAuthCredentials. The providers differ in what outlives the
 * process. Game Center stores only its count of failed sign-ins; Apple stores its user id and
 * token and has them checked again before it reports a connection; Amazon stores nothing.
 */
#include "services/accounts/social/AppleDeviceSocialProviders.h"

#include "foundation/reporting/TarnoxException.h"
#include "platform/Preferences.h"

namespace VORN::Tarnox {
namespace {

using Platform::Preferences;

} // namespace

// The count carries over from earlier runs and starts at 0 when nothing is stored.
GameCenterSocialProvider::GameCenterSocialProvider(Log logger)
    : _logger(logger), _timesCancelled(Preferences::GetInt(TimesCancelledKey, 0)), _authPlugin(std::move(logger)) {}

// Two limits work together: _cancelledNow closes the offer for the life of this object, and the
// stored count closes it for later runs too. With 1 stored, one more failure makes 2, and 2 < 2 is
// false.
bool GameCenterSocialProvider::IsAllowed() const {
    return AgeAllowsSocialProviders() && !_cancelledNow && _timesCancelled < TimesAllowedCancel;
}

Task<bool> GameCenterSocialProvider::ConnectToProvider() {
    if (_isConnected) {
        co_await Yield();
        co_return true;
    }
    if (_authPlugin.IsAvailable()) {
        try {
            _cachedCredentials = co_await _authPlugin.RequestCredentials({});
            _userID = _cachedCredentials->PlayerId;
        } catch (const std::exception& error) {
            _logger.ErrorFormat("We had an exception in the GameCenter login flow: {0}", error.what());
        }
    }
    // The player id decides success: an answer with an empty id counts as a failed sign-in, just
    // as an exception or an unavailable service does.
    _isConnected = !_userID.empty();
    if (!_isConnected) {
        _cancelledNow = true;
        // Raised before it is written, so the member and the preferences hold the same number.
        Preferences::SetInt(TimesCancelledKey, ++_timesCancelled);
        Preferences::Save();
    }
    co_return _isConnected;
}

// The optional is filled even before a sign-in, then with the fields of a default
// GameCenterCredentials, so has_value does not tell a caller whether one took place.
Task<std::optional<Auth::AuthProviderCredentials>> GameCenterSocialProvider::GetAuthCredentials() {
    const auto credentials = _cachedCredentials.value_or(Auth::GameCenter::GameCenterCredentials{});
    co_return Auth::AuthProviderCredentials::ForGamecenter(
        credentials.PlayerId, credentials.Signature, credentials.PublicKeyUrl, credentials.Salt, credentials.Timestamp);
}

void GameCenterSocialProvider::ReportAchievementProgress(const std::string&, double,
                                                         std::function<void(bool)> onReported) {
    // This platform has no game services to report to.
    if (onReported)
        onReported(false);
}

bool SignInWithAppleSocialProvider::IsAllowed() const {
    return AgeAllowsSocialProviders();
}

// Id and token change together, in memory and in the preferences. Two empty strings are how a
// sign-in is forgotten.
void SignInWithAppleSocialProvider::SetUserIdAndToken(std::string userID, std::string token) {
    _userID = std::move(userID);
    _idToken = std::move(token);
    Preferences::SetString(UserIDKey, _userID);
    Preferences::SetString(TokenKey, _idToken);
    Preferences::Save();
}

// Asks the plugin about the stored id and keeps the pair only on Authorized. Any other state, a
// cancel or an error wipes it, also from the preferences, so the player has to sign in anew. A
// cancel is not logged, an error is.
Task<> SignInWithAppleSocialProvider::ValidateCredentials() {
    if (_userID.empty() || _idToken.empty()) {
        co_await Yield();
    } else {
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
    // Both halves are needed: an id without a token, or the reverse, is no sign-in.
    _isConnected = !_userID.empty() && !_idToken.empty();
}

// True means only that the restore was tried, not that a player is signed in; _isConnected holds
// that answer.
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
        // Checked first even if the flag is set, so a sign-in revoked since the last check leads
        // to a new request and not to a quick true.
        co_await ValidateCredentials();
        if (_isConnected) {
            co_await Yield();
            co_return true;
        }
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
    // Worked out from the pair again, since the request or the cancel may have changed it after
    // ValidateCredentials set the flag.
    _isConnected = !_userID.empty() && !_idToken.empty();
    co_return _isConnected;
}

Task<std::optional<Auth::AuthProviderCredentials>> SignInWithAppleSocialProvider::GetAuthCredentials() {
    co_return Auth::AuthProviderCredentials::ForApple(_idToken);
}

bool AmazonSocialProvider::IsAllowed() const {
    return AgeAllowsSocialProviders();
}

Task<bool> AmazonSocialProvider::ConnectToProvider() {
    if (_isConnected) {
        co_await Yield();
        co_return true;
    }
    try {
        const auto credentials = co_await _authPlugin.RequestCredentials({});
        _authToken = credentials.AuthToken;
        _userId = credentials.UserID;
        _isConnected = true;
    } catch (const OperationCanceledException&) {
        _isConnected = false;
    } catch (const std::exception& error) {
        // The flag needs no reset here: the early return took the connected case, and the request
        // threw before the flag was set.
        _logger.ErrorFormat("We had an exception in the amazon login flow: {0}", error.what());
    }
    co_return _isConnected;
}

Task<> AmazonSocialProvider::DisconnectFromProvider() {
    if (_isConnected)
        _authPlugin.Disconnect();
    co_return;
}

// Wraps the stored token without asking the plugin, so it needs a successful ConnectToProvider
// first.
Task<std::optional<Auth::AuthProviderCredentials>> AmazonSocialProvider::GetAuthCredentials() {
    co_return Auth::AuthProviderCredentials::ForAmazon(_authToken);
}

} // namespace VORN::Tarnox
