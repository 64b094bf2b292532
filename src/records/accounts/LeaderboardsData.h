#pragma once

#include "records/accounts/LeaderboardEntryData.h"

#include <vector>

namespace VORN::Tarnox {

/// The game-data section "leaderboards".
struct LeaderboardsData {
    /// Required; 1 or more. Seconds between two refreshes of the friends' scores.
    int UpdateFrequency = 0;
    /// Required; 1 or more. Runs that a friend must play for one reward.
    int FriendRunsNeeded = 0;
    /// Required, at least one. Shown to a player without friends.
    std::vector<LeaderboardEntryData> DefaultLeaderboards;
};

} // namespace VORN::Tarnox
