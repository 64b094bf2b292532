/*
 * Carries the answer to one Game Center request from the plug-in's callback to the awaiting flow.
 */
#pragma once

#include "core/Task.h"
#include "foundation/logging/Log.h"
#include "services/accounts/signin/gamecenter/GameCenterCredentials.h"

namespace VORN::Auth::GameCenter {

struct GameCenterAuthRequest {
    bool IsDone = false;
    std::optional<GameCenterCredentials> Credentials;
    std::string Error;
};

} // namespace VORN::Auth::GameCenter
