/*
 * Obtains a Game Center identity signature through the plug-in and keeps it for later calls.
 * RequestCredentials answers from the cache or awaits StartLoginFlow, then stores the result only
 * once its required fields are filled. Fail logs each text before it throws.
 */
#include "services/accounts/signin/gamecenter/GameCenterAuthentication.h"

#include "services/accounts/signin/gamecenter/GameCenterAuthException.h"
#include "services/accounts/signin/gamecenter/GameCenterAuthRequest.h"
#include "services/accounts/signin/gamecenter/GameCenterCredentials.h"

namespace VORN::Auth::GameCenter {

Task<GameCenterCredentials> GameCenterAuthentication::RequestCredentials(CancellationToken ct) {
    if (!IsAvailable())
        Fail("RequestCredentials called but GameCenter is not available");
    if (_credentials) {
        co_await Yield();
        co_return *_credentials;
    }
    const GameCenterCredentials credentials = co_await StartLoginFlow(ct);
    // PlayerName and Timestamp may be missing; the other four fields may not. An answer without
    // credentials comes back from StartLoginFlow as an empty value and is refused here, before it
    // can be cached.
    if (credentials.PlayerId.empty() || credentials.PublicKeyUrl.empty() || credentials.Signature.empty() ||
        credentials.Salt.empty())
        Fail("Failed to get GameCenter identity verification signature: Invalid data.");
    _credentials = credentials;
    co_return *_credentials;
}

Task<GameCenterCredentials> GameCenterAuthentication::StartLoginFlow(CancellationToken ct) {
    const GameCenterAuthRequest request = co_await _authPlugin.StartAuthRequest(ct);
    if (!request.IsDone)
        Fail("StartLoginFlow Error: Request is not done!");
    // The error text alone marks a failure: the request has no separate flag for a cancelled
    // login.
    if (!request.Error.empty()) {
        _logger.ErrorFormat("StartLoginFlow Error: {0}", request.Error);
        throw GameCenterAuthException(request.Error);
    }
    co_return request.Credentials.value_or(GameCenterCredentials{});
}

void GameCenterAuthentication::Fail(const std::string& text) const {
    _logger.Error(text);
    throw GameCenterAuthException(text);
}

} // namespace VORN::Auth::GameCenter
