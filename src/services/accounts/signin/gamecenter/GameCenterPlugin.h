#pragma once

#include "core/Cancellation.h"
#include "core/Task.h"
#include "services/accounts/signin/gamecenter/GameCenterAuthRequest.h"
#include "services/accounts/signin/gamecenter/GameCenterRequestCredentialsWrapper.h"

namespace VORN::Auth::GameCenter {

/// The bridge to the native identity verification. One request may be pending, across instances.
class GameCenterPlugin {
public:
    Task<GameCenterAuthRequest> StartAuthRequest(CancellationToken ct);
    /// Success is 0. Ignored when nothing is pending.
    static void OnRequestCredentialsComplete(int result, GameCenterRequestCredentialsWrapper info);
};

} // namespace VORN::Auth::GameCenter
