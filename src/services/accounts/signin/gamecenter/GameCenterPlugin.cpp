/*
 * Turns the callback answer of the Game Center bridge into a task. StartAuthRequest fills a static
 * slot with a TaskSource and awaits its task; OnRequestCredentialsComplete empties the slot and
 * completes the source.
 */
#include "services/accounts/signin/gamecenter/GameCenterPlugin.h"

#include "services/accounts/signin/gamecenter/GameCenterCredentials.h"

namespace VORN::Auth::GameCenter {
namespace {

std::optional<TaskSource<GameCenterAuthRequest>>& Pending() {
    static std::optional<TaskSource<GameCenterAuthRequest>> pending;
    return pending;
}
} // namespace

Task<GameCenterAuthRequest> GameCenterPlugin::StartAuthRequest(CancellationToken ct) {
    Pending().emplace();
    // Taken before the answer is posted, because the callback removes the source from the slot.
    const Task<GameCenterAuthRequest> request = Pending()->GetTask();
    // This platform's stand-in for the native call, which answers in a later pass of the main loop.
    MainThread::Post([ct] {
        if (!ct.IsCancellationRequested())
            OnRequestCredentialsComplete(1, {.Error = "GameCenter only works on Apple Devices."});
    });
    // An already cancelled token throws here, and the posted lambda then leaves the request
    // unanswered.
    ct.ThrowIfCancellationRequested();
    co_return co_await request;
}

void GameCenterPlugin::OnRequestCredentialsComplete(int result, GameCenterRequestCredentialsWrapper info) {
    if (!Pending())
        return;
    // Set for failures too: it means that an answer came.
    GameCenterAuthRequest request{.IsDone = true};
    if (result != 0)
        request.Error = info.Error;
    else
        request.Credentials = GameCenterCredentials{info.PlayerId, info.PlayerName, info.PublicKeyUrl,
                                                    info.Salt,     info.Signature,  info.Timestamp};
    // Emptying the slot first lets code resumed by the result start a new request, whose source
    // then stays in place.
    const TaskSource<GameCenterAuthRequest> pending = *std::exchange(Pending(), std::nullopt);
    pending.TrySetResult(std::move(request));
}

} // namespace VORN::Auth::GameCenter
