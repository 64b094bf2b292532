/*
 * Connects the player through the Play Games plugin and fetches a credential on request. A
 * non-empty _userID is what makes the provider connected, whether the id comes from a restored
 * session or from a new login. Failures become a plain false or nullopt for the caller, and
 * network errors are logged only while the network is up.
 */
#include "services/accounts/social/PlayGamesSocialProvider.h"

#include "services/accounts/signin/playgames/NetworkErrorException.h"

namespace VORN::Tarnox {

bool PlayGamesSocialProvider::IsAllowed() const {
    return AgeAllowsSocialProviders();
}

// True means that the check ran, not that the player is signed in: without a session it returns
// true and leaves _isConnected false. Only an exception gives false.
Task<bool> PlayGamesSocialProvider::InitializeProviderAsync(bool) {
    try {
        if (_authPlugin.IsConnected()) {
            _userID = _authPlugin.UserId();
            _isConnected = !_userID.empty();
        }
    } catch (...) {
        LogWrapped(_logger, "PlayGamesSocialProvider InitializeProviderAsync", std::current_exception());
        co_return false;
    }
    co_return true;
}

Task<bool> PlayGamesSocialProvider::ConnectToProvider() {
    if (_isConnected) {
        co_await Yield();
        co_return true;
    }
    // The handlers go from narrow to wide. A cancelled login is the player's choice and is not
    // logged; a network error while offline is expected and stays silent too.
    try {
        if (co_await _authPlugin.Login())
            _userID = _authPlugin.UserId();
    } catch (const OperationCanceledException&) {
    } catch (const Auth::GooglePlayGames::NetworkErrorException&) {
        if (IsNetworkAvailable())
            LogWrapped(_logger, "PlayGamesSocialProvider ConnectToProvider", std::current_exception());
    } catch (...) {
        LogWrapped(_logger, "PlayGamesSocialProvider ConnectToProvider", std::current_exception());
    }
    // Every failed path arrives here with _userID still empty, so the one test covers refusal,
    // cancellation and errors.
    _isConnected = !_userID.empty();
    co_return _isConnected;
}

// The player id goes too: otherwise a later sign-in that the player cancels would still count as connected.
Task<> PlayGamesSocialProvider::DisconnectFromProvider() {
    if (_isConnected) {
        _authPlugin.Disconnect();
        _isConnected = false;
        _userID.clear();
    }
    co_return;
}

Task<std::optional<Auth::AuthProviderCredentials>> PlayGamesSocialProvider::GetAuthCredentials() {
    try {
        // Asked of the plugin at each call and never cached, since a one-time code cannot serve a
        // second exchange.
        const auto credentials = co_await _authPlugin.RequestCredentials({});
        co_return Auth::AuthProviderCredentials::ForPlay(credentials.AuthToken);
    } catch (const Auth::GooglePlayGames::NetworkErrorException&) {
        if (IsNetworkAvailable())
            LogWrapped(_logger, "PlayGamesSocialProvider GetAuthCredentials", std::current_exception());
    } catch (...) {
        LogWrapped(_logger, "PlayGamesSocialProvider GetAuthCredentials", std::current_exception());
    }
    co_return std::nullopt;
}

} // namespace VORN::Tarnox
