#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace VORN::Tarnox {

struct LeaderboardEntryData {
    std::string Name;  ///< The rival's shown name, as is; nothing reads it yet.
    int64_t Score = 0; ///< 0 or more; nothing reads it yet.
};

/// The game-data section "leaderboards".
struct LeaderboardsData {
    /// Required; 1 or more. Seconds between two refreshes of the friends' scores; nothing reads it yet.
    int UpdateFrequency = 0;
    /// Required; 1 or more. Runs that a friend must play for one reward; nothing reads it yet.
    int FriendRunsNeeded = 0;
    /// Required, at least one. Shown to a player without friends; nothing reads it yet.
    std::vector<LeaderboardEntryData> DefaultLeaderboards;
};

} // namespace VORN::Tarnox
