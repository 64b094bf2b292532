#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace VORN::Tarnox {

struct LeaderboardEntryData {
    std::string Name;
    int64_t Score = 0;
};

/// The game-data section "leaderboards".
struct LeaderboardsData {
    int UpdateFrequency = 0;                               ///< Seconds between two refreshes of the friends' scores.
    int FriendRunsNeeded = 0;                              ///< Runs that a friend must play for one reward.
    std::vector<LeaderboardEntryData> DefaultLeaderboards; ///< Shown to a player without friends.
};

} // namespace VORN::Tarnox
