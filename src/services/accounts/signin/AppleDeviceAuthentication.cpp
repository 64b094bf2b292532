/*
 * Runs the sign-in flows of Game Center and Apple, and refuses those of Amazon. A plugin's start
 * method puts a `TaskSource` into a static slot and awaits its task; the static callback later
 * empties the slot and completes the task. The authentication classes sit on top: they check
 * availability, answer from cached credentials if they can, and turn a failed request into a
 * logged exception. On this platform `IsAvailable` is false, so their requests stop before
 * reaching a plugin.
 */
#include "services/accounts/signin/AppleDeviceAuthentication.h"

namespace VORN::Auth::GameCenter {
namespace {

// The slot of the one pending request. It is static because the callback is static too and gets no
// instance to look it up by.
std::optional<TaskSource<GameCenterAuthRequest>>& Pending() {
    static std::optional<TaskSource<GameCenterAuthRequest>> pending;
    return pending;
}

} // namespace

Task<GameCenterAuthRequest> GameCenterPlugin::StartAuthRequest(CancellationToken ct) {
    // Replaces a request still pending, so the callback can only reach the newest one.
    Pending().emplace();
    // Taken before an answer can come, since the callback empties the slot.
    const Task<GameCenterAuthRequest> request = Pending()->GetTask();
    // This platform's stand-in for the native call, which answers in a later pass of the main loop.
    MainThread::Post([ct] {
        if (!ct.IsCancellationRequested())
            OnRequestCredentialsComplete(1, {.Error = "GameCenter only works on Apple Devices."});
    });
    // Covers a token cancelled before the call; the posted answer tests the same token and then
    // does nothing.
    ct.ThrowIfCancellationRequested();
    co_return co_await request;
}

void GameCenterPlugin::OnRequestCredentialsComplete(int result, GameCenterRequestCredentialsWrapper info) {
    if (!Pending())
        return;
    GameCenterAuthRequest request{.IsDone = true};
    if (result != 0)
        request.Error = info.Error;
    else
        request.Credentials = GameCenterCredentials{info.PlayerId, info.PlayerName, info.PublicKeyUrl,
                                                    info.Salt,     info.Signature,  info.Timestamp};
    // The slot is emptied before the result is set, so that code resumed by the result can start a
    // new request without losing it here.
    const TaskSource<GameCenterAuthRequest> pending = *std::exchange(Pending(), std::nullopt);
    pending.TrySetResult(std::move(request));
}

Task<GameCenterCredentials> GameCenterAuthentication::RequestCredentials(CancellationToken ct) {
    if (!IsAvailable())
        Fail("RequestCredentials called but GameCenter is not available");
    // Cached credentials are returned without a new login, after one yield, so that this path
    // suspends too.
    if (_credentials) {
        co_await Yield();
        co_return *_credentials;
    }
    const GameCenterCredentials credentials = co_await StartLoginFlow(ct);
    // Also catches a successful request without credentials, which `StartLoginFlow` returns as an
    // empty record. The name and the timestamp are not required.
    if (credentials.PlayerId.empty() || credentials.PublicKeyUrl.empty() || credentials.Signature.empty() ||
        credentials.Salt.empty())
        Fail("Failed to get GameCenter identity verification signature: Invalid data.");
    // Stored only after the check, so an incomplete set is never cached.
    _credentials = credentials;
    co_return *_credentials;
}

Task<GameCenterCredentials> GameCenterAuthentication::StartLoginFlow(CancellationToken ct) {
    const GameCenterAuthRequest request = co_await _authPlugin.StartAuthRequest(ct);
    if (!request.IsDone)
        Fail("StartLoginFlow Error: Request is not done!");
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

namespace VORN::Auth::AppleSignIn {
namespace {

// Login and state query have separate slots, so that one can be pending while the other runs.
std::optional<TaskSource<AppleAuthRequest>>& PendingLogin() {
    static std::optional<TaskSource<AppleAuthRequest>> pending;
    return pending;
}
std::optional<TaskSource<AppleUserCredentialState>>& PendingState() {
    static std::optional<TaskSource<AppleUserCredentialState>> pending;
    return pending;
}

} // namespace

Task<AppleAuthRequest> AppleSignInPlugin::StartAuthRequest(CancellationToken ct) {
    PendingLogin().emplace();
    const Task<AppleAuthRequest> request = PendingLogin()->GetTask();
    MainThread::Post([ct] {
        if (!ct.IsCancellationRequested())
            LoginCompletedCallback(false, {.error = "AppleSignIn only works on Apple Devices."});
    });
    ct.ThrowIfCancellationRequested();
    co_return co_await request;
}

Task<AppleUserCredentialState> AppleSignInPlugin::GetCredentialState(std::string userID, CancellationToken ct) {
    PendingState().emplace();
    const Task<AppleUserCredentialState> state = PendingState()->GetTask();
    MainThread::Post([ct] {
        if (!ct.IsCancellationRequested())
            GetCredentialStateCallback(AppleUserCredentialState::NotFound);
    });
    ct.ThrowIfCancellationRequested();
    co_return co_await state;
}

void AppleSignInPlugin::LoginCompletedCallback(bool result, AppleUserInfo info) {
    if (!PendingLogin())
        return;
    AppleAuthRequest request{.IsDone = true};
    if (result) {
        request.Credentials =
            AppleCredentials{info.userId, info.displayName, info.email, info.idToken, info.userDetectionStatus};
    } else {
        request.Error = info.error;
        // Kept apart from the error text so that `StartLoginFlow` can tell a user who backed out
        // from a failure.
        request.WasCancelled = info.userHasCancelled;
    }
    const TaskSource<AppleAuthRequest> pending = *std::exchange(PendingLogin(), std::nullopt);
    pending.TrySetResult(std::move(request));
}

void AppleSignInPlugin::GetCredentialStateCallback(AppleUserCredentialState state) {
    if (!PendingState())
        return;
    const TaskSource<AppleUserCredentialState> pending = *std::exchange(PendingState(), std::nullopt);
    pending.TrySetResult(state);
}

Task<AppleUserCredentialState> AppleSignInAuthentication::GetCredentialsState(std::string userID,
                                                                              CancellationToken ct) {
    if (!IsAvailable())
        Fail("RequestCredentials called but AppleSignIn is not available");
    const AppleUserCredentialState state = co_await _authPlugin.GetCredentialState(std::move(userID), ct);
    // Any state but `Authorized` drops the cached credentials, so that the next
    // `RequestCredentials` has to log in again.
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
    // Only the id and the token are required; name and email may be empty, as Apple shares them
    // only at the first authorization.
    if (credentials.UserId.empty() || credentials.Token.empty())
        Fail("Failed to get Apple UserId: Invalid data.");
    _credentials = credentials;
    co_return *_credentials;
}

Task<AppleCredentials> AppleSignInAuthentication::StartLoginFlow(CancellationToken ct) {
    const AppleAuthRequest request = co_await _authPlugin.StartAuthRequest(ct);
    if (!request.IsDone)
        Fail("StartLoginFlow Error: Request is not done!");
    // Tested before the error, so that a cancelled login with an error text still ends as
    // `OperationCanceledException`, not as `AppleAuthException`.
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

namespace VORN::Auth::Amazon {

Task<AmazonCredentials> AmazonAuthentication::RequestCredentials(CancellationToken ct) {
    const std::string text = "RequestCredentials called but Amazon Login is not available";
    _logger.Error(text);
    throw AuthenticationException(text);
    // Never reached, but it makes this function a coroutine: the exception then goes into the task
    // instead of leaving the call itself.
    co_return {};
}

// An ordinary function, so its exception reaches the caller directly.
void AmazonAuthentication::Disconnect() {
    _logger.Error("Disconnect( called but Amazon Login is not available");
    throw AuthenticationException("Disconnect called but Amazon Login is not available");
}

} // namespace VORN::Auth::Amazon
