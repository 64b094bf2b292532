/*
 * Signs the player in to Game Center and stops offering it after repeated failures.
 * ConnectToProvider asks the plugin for credentials and caches them; GetAuthCredentials later
 * turns that cache into the account service's form. A failed attempt changes both the process flag
 * and the saved count, and IsAllowed reads the two together with the age check.
 */
#include "services/accounts/social/GameCenterSocialProvider.h"

#include "platform/Preferences.h"

namespace VORN::Tarnox {

namespace {

using Platform::Preferences;

} // namespace

GameCenterSocialProvider::GameCenterSocialProvider(Log logger)
    : _logger(logger), _timesCancelled(Preferences::GetInt(TimesCancelledKey, 0)), _authPlugin(std::move(logger)) {}

// With a saved count of 1 the provider is offered in a new process, since 1 < 2; one more failure
// makes it 2 and closes it for good.
bool GameCenterSocialProvider::IsAllowed() const {
    return AgeAllowsSocialProviders() && !_cancelledNow && _timesCancelled < TimesAllowedCancel;
}

Task<bool> GameCenterSocialProvider::ConnectToProvider() {
    if (_isConnected) {
        co_await Yield();
        co_return true;
    }
    // An unavailable plugin and a thrown error both fall through with an empty _userID, so they
    // count as a failed attempt just as a cancelled dialog does.
    if (_authPlugin.IsAvailable()) {
        try {
            _cachedCredentials = co_await _authPlugin.RequestCredentials({});
            _userID = _cachedCredentials->PlayerId;
        } catch (const std::exception& error) {
            _logger.ErrorFormat("We had an exception in the GameCenter login flow: {0}", error.what());
        }
    }
    _isConnected = !_userID.empty();
    if (!_isConnected) {
        _cancelledNow = true;
        // Saved at once, because _cancelledNow ends with the process and only this count carries
        // over to the next start.
        Preferences::SetInt(TimesCancelledKey, ++_timesCancelled);
        Preferences::Save();
    }
    co_return _isConnected;
}

Task<std::optional<Auth::AuthProviderCredentials>> GameCenterSocialProvider::GetAuthCredentials() {
    // Without a cached sign-in the result is still a value, built from default credentials, and
    // not nullopt; callers have to check the connection first.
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

} // namespace VORN::Tarnox
