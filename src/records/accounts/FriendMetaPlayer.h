#pragma once

#include "records/accounts/LeaderboardMetaPlayer.h"

#include <cstdint>

namespace VORN::Tarnox {

struct FriendMetrics;

struct FriendMetaPlayer : LeaderboardMetaPlayer {
    void SetMetrics(const FriendMetrics& metrics);
    int64_t RunsSinceLastCollect() const { return Runs - LastClaimedRuns; }
    bool IsReadyToCollect(int64_t runsNeeded) const { return !IsMe && RunsSinceLastCollect() >= runsNeeded; }

    int Runs = 0;
    int64_t LastClaimedRuns = 0; ///< The friend's run count when its reward was last collected.
};

} // namespace VORN::Tarnox
