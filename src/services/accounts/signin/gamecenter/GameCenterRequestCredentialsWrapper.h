#pragma once

#include "core/Task.h"
#include "foundation/logging/Log.h"

namespace VORN::Auth::GameCenter {

/// What the native side hands over.
struct GameCenterRequestCredentialsWrapper {
    std::string PlayerId, PlayerName, PublicKeyUrl, Salt, Signature;
    uint64_t Timestamp = 0;
    std::string Error;
};

} // namespace VORN::Auth::GameCenter
