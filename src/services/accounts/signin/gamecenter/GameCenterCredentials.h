/*
 * Holds the player's identity with the signature data that goes with it.
 */
#pragma once

#include <cstdint>
#include <string>

namespace VORN::Auth::GameCenter {

struct GameCenterCredentials {
    std::string PlayerId, PlayerName, PublicKeyUrl, Salt, Signature;
    uint64_t Timestamp = 0;
};

} // namespace VORN::Auth::GameCenter
