/*
 * Signs a user in with Apple through the plug-in and keeps the accepted credentials for later
 * calls. RequestCredentials answers from that cache or runs StartLoginFlow, which turns the
 * plug-in's answer into credentials or an exception. Both public methods check IsAvailable before
 * they touch the plug-in.
 */
#include "services/accounts/signin/applesignin/AppleSignInAuthentication.h"

#include "services/accounts/signin/applesignin/AppleAuthException.h"
#include "services/accounts/signin/applesignin/AppleAuthRequest.h"
#include "services/accounts/signin/applesignin/AppleCredentials.h"

namespace VORN::Auth::AppleSignIn {

Task<AppleUserCredentialState> AppleSignInAuthentication::GetCredentialsState(std::string userID,
                                                                              CancellationToken ct) {
    if (!IsAvailable())
        Fail("RequestCredentials called but AppleSignIn is not available");
    const AppleUserCredentialState state = co_await _authPlugin.GetCredentialState(std::move(userID), ct);
    // Revoked and NotFound both drop the cached login, so it can't be handed out after Apple stops
    // vouching for it.
    if (state != AppleUserCredentialState::Authorized)
        _credentials.reset();
    co_return state;
}

Task<AppleCredentials> AppleSignInAuthentication::RequestCredentials(CancellationToken ct) {
    if (!IsAvailable())
        Fail("RequestCredentials called but AppleSignIn is not available");
    if (_credentials) {
        co_await Yield();
        co_return *_credentials;
    }
    const AppleCredentials credentials = co_await StartLoginFlow(ct);
    // A finished request without credentials arrives as an empty AppleCredentials and fails here
    // too. The check comes before the cache is set, so an incomplete login is never kept.
    if (credentials.UserId.empty() || credentials.Token.empty())
        Fail("Failed to get Apple UserId: Invalid data.");
    _credentials = credentials;
    co_return *_credentials;
}

Task<AppleCredentials> AppleSignInAuthentication::StartLoginFlow(CancellationToken ct) {
    const AppleAuthRequest request = co_await _authPlugin.StartAuthRequest(ct);
    if (!request.IsDone)
        Fail("StartLoginFlow Error: Request is not done!");
    // Tested before Error because a failed answer can carry both: a cancellation with an error
    // text must still reach the caller as OperationCanceledException.
    if (request.WasCancelled) {
        _logger.Error("User has cancelled the login flow.");
        throw OperationCanceledException("User has cancelled the login flow.");
    }
    if (!request.Error.empty()) {
        _logger.ErrorFormat("StartLoginFlow Error: {0}", request.Error);
        throw AppleAuthException(request.Error);
    }
    co_return request.Credentials.value_or(AppleCredentials{});
}

void AppleSignInAuthentication::Fail(const std::string& text) const {
    _logger.Error(text);
    throw AppleAuthException(text);
}

} // namespace VORN::Auth::AppleSignIn
