/*
 * Turns the callback answers of the Apple bridge into tasks that can be awaited. Each start method
 * puts a TaskSource into a static slot, posts the answer to the main thread and awaits the
 * source's task. The matching callback takes the source out of the slot and completes it.
 */
#include "services/accounts/signin/applesignin/AppleSignInPlugin.h"

#include "services/accounts/signin/applesignin/AppleCredentials.h"

namespace VORN::Auth::AppleSignIn {
namespace {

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
    // There is one slot, so a new call overwrites the source in it and the callback completes the
    // latest request.
    PendingLogin().emplace();
    const Task<AppleAuthRequest> request = PendingLogin()->GetTask();
    // The lambda captures the token alone and calls a static method, so it doesn't depend on this
    // object's lifetime.
    MainThread::Post([ct] {
        if (!ct.IsCancellationRequested())
            LoginCompletedCallback(false, {.error = "AppleSignIn only works on Apple Devices."});
    });
    // When the token is already cancelled, this throws and the posted lambda gives no answer.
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
    // IsDone says that an answer came, not that the login succeeded.
    AppleAuthRequest request{.IsDone = true};
    if (result) {
        request.Credentials =
            AppleCredentials{info.userId, info.displayName, info.email, info.idToken, info.userDetectionStatus};
    } else {
        request.Error = info.error;
        request.WasCancelled = info.userHasCancelled;
    }
    // The slot is emptied before the source completes, so code resumed by the result can start
    // another login without its new source being wiped.
    const TaskSource<AppleAuthRequest> pending = *std::exchange(PendingLogin(), std::nullopt);
    pending.TrySetResult(std::move(request));
}

void AppleSignInPlugin::GetCredentialStateCallback(AppleUserCredentialState state) {
    if (!PendingState())
        return;
    const TaskSource<AppleUserCredentialState> pending = *std::exchange(PendingState(), std::nullopt);
    pending.TrySetResult(state);
}

} // namespace VORN::Auth::AppleSignIn
