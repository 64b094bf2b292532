#pragma once

#include <cstdint>

namespace VORN::Tarnox {

/// A player's best scores of the running week and of the one before.
struct TournamentScoreSet {
    int64_t current = 0; ///< 0 or more; at 0 only the lowest bracket takes the player.
    int64_t past = 0;    ///< As `current`, for the week before.
};

} // namespace VORN::Tarnox
