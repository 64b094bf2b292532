/*
 * Connects the player through Amazon and holds the resulting token in memory. ConnectToProvider
 * stores it and GetAuthCredentials only wraps what is stored, so a successful connect has to come
 * first; before that the token is empty.
 */
#include "services/accounts/social/AmazonSocialProvider.h"

namespace VORN::Tarnox {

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
        // Set last, once the token and id are stored, so a request that throws cannot mark the
        // provider as connected.
        _isConnected = true;
    } catch (const OperationCanceledException&) {
        _isConnected = false;
    } catch (const std::exception& error) {
        _logger.ErrorFormat("We had an exception in the amazon login flow: {0}", error.what());
    }
    co_return _isConnected;
}

Task<> AmazonSocialProvider::DisconnectFromProvider() {
    if (_isConnected)
        _authPlugin.Disconnect();
    co_return;
}

Task<std::optional<Auth::AuthProviderCredentials>> AmazonSocialProvider::GetAuthCredentials() {
    co_return Auth::AuthProviderCredentials::ForAmazon(_authToken);
}

} // namespace VORN::Tarnox
