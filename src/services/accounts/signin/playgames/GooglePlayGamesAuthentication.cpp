/*
 * Signs a player in to Google Play Games and fetches server access codes, with the SDK's callbacks
 * wrapped in tasks. The constructor initializes the SDK and takes over a user who is signed in
 * already. Login turns each kind of failure into its own exception, while RequestCredentials signs
 * in if needed and then asks for a code. Both rely on the SDK's IsAuthenticated as the final word
 * on whether a user is present.
 */
#include "services/accounts/signin/playgames/GooglePlayGamesAuthentication.h"

#include "platform/PlayGamesSdk.h"
#include "services/accounts/signin/playgames/GooglePLayGamesLoginResult.h"
#include "services/accounts/signin/playgames/GooglePlayAuthException.h"
#include "services/accounts/signin/playgames/GooglePlayGamesCredentials.h"
#include "services/accounts/signin/playgames/NetworkErrorException.h"

namespace VORN::Auth::GooglePlayGames {

namespace {

using Platform::PlayGamesSdk;

// The code stays empty after the constructor or Login; only the server access request passes one
// in.
GooglePlayGamesCredentials LocalUser(std::string code = {}) {
    const PlayGamesSdk& sdk = PlayGamesSdk::Current();
    return {sdk.UserId(), sdk.UserName(), std::move(code)};
}
} // namespace

GooglePlayGamesAuthentication::GooglePlayGamesAuthentication(Log logger) : _logger(std::move(logger)) {
    PlayGamesSdk::Current().Initialize(true, false);
    if (PlayGamesSdk::Current().IsAuthenticated())
        _credentials = LocalUser();
}

Task<bool> GooglePlayGamesAuthentication::Login() {
    co_await Yield();
    co_await Yield();
    if (PlayGamesSdk::Current().IsAuthenticated())
        co_return true;
    const GooglePLayGamesLoginResult result = co_await AuthenticateUserAsync();
    // Cancellation and network errors also have Success false, so they must be tested before the
    // general failure below.
    if (result.Cancelled) {
        const std::string text = "User has cancelled the login flow.";
        _logger.Error(text);
        throw OperationCanceledException(text);
    }
    if (result.IsNetworkError) {
        const std::string text = "SDK returned NetworkError.";
        _logger.Error(text);
        throw NetworkErrorException(text);
    }
    if (!result.Success)
        Fail("Login has failed with error: " + result.Error);
    if (!PlayGamesSdk::Current().IsAuthenticated())
        Fail("The authenticate call was successful but the localUser is not authenticated. This should not happen");
    _credentials = LocalUser();
    co_return true;
}

Task<GooglePLayGamesLoginResult> GooglePlayGamesAuthentication::AuthenticateUserAsync() {
    _playGamesLoginTcs = {};
    // The callback and the await use this local copy, so they stay with this call's source even if
    // a later call replaces the member.
    const TaskSource<GooglePLayGamesLoginResult> pending = _playGamesLoginTcs;
    PlayGamesSdk::Current().Authenticate(true, [pending](PlayGamesSdk::SignInStatus status) {
        using Status = PlayGamesSdk::SignInStatus;
        // At most one flag is true. Canceled gives Cancelled and the status name as Error; a
        // status outside the three named here leaves all flags false, and Login reports it by that
        // name.
        pending.TrySetResult(GooglePLayGamesLoginResult{
            .Success = status == Status::Success,
            .Cancelled = status == Status::Canceled,
            .IsNetworkError = status == Status::NetworkError,
            .Error = status == Status::Success ? "" : PlayGamesSdk::StatusName(status),
        });
    });
    co_return co_await pending.GetTask();
}

Task<GooglePlayGamesCredentials> GooglePlayGamesAuthentication::RequestCredentials(CancellationToken ct) {
    // The result isn't read here. The check below decides, so a sign-in that leaves no user ends
    // in Fail, whatever its cause.
    if (!PlayGamesSdk::Current().IsAuthenticated())
        co_await AuthenticateUserAsync();
    ct.ThrowIfCancellationRequested();
    if (!PlayGamesSdk::Current().IsAuthenticated())
        Fail("User not logged in. Can't fetch credentials.");
    // Asks for a code on every call, even when credentials are held, and replaces them with the
    // answer.
    _credentials = co_await StartRequestAnotherToken();
    // A cancellation noticed here still throws, though the new credentials are already stored.
    ct.ThrowIfCancellationRequested();
    co_return *_credentials;
}

Task<GooglePlayGamesCredentials> GooglePlayGamesAuthentication::StartRequestAnotherToken() {
    _playGamesTcs = {};
    const TaskSource<GooglePlayGamesCredentials> pending = _playGamesTcs;
    PlayGamesSdk::Current().RequestServerSideAccess(
        false, [pending](std::string code) { pending.TrySetResult(LocalUser(std::move(code))); });
    co_return co_await pending.GetTask();
}

void GooglePlayGamesAuthentication::Disconnect() {
    // Dropped before the sign-out, so no credentials remain here once the SDK is told.
    _credentials.reset();
    PlayGamesSdk::Current().SignOut();
}

void GooglePlayGamesAuthentication::Fail(const std::string& text) const {
    _logger.Error(text);
    throw GooglePlayAuthException(text);
}

} // namespace VORN::Auth::GooglePlayGames
