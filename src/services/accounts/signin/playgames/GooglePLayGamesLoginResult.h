/*
 * Carries the outcome of one Play Games login, with cancellation and network errors told apart.
 */
#pragma once

#include "core/Task.h"
#include "foundation/logging/Log.h"

namespace VORN::Auth::GooglePlayGames {

struct GooglePLayGamesLoginResult {
    bool Success = false;
    bool Cancelled = false;
    bool IsNetworkError = false;
    std::string Error;
};

} // namespace VORN::Auth::GooglePlayGames
