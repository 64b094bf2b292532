#pragma once

#include "runner/analytics/RunStatsGroup.h"

#include <string>
#include <utility>

namespace VORN::Tarnox {

/// A game lasts from the play button to the end screen; each revive starts a new segment of it.
struct RunStats {
    void Reset() { *this = {.ChallengeSetsActive = std::move(ChallengeSetsActive)}; }
    void StartNewRun() {
        ++RunNumber;
        CurrentRunStats = {};
    }

    int RunNumber = 1; ///< Of the segment.
    int TotalKeyRevives = 0;
    int TotalAdRevives = 0;
    std::string ChallengeSetsActive;
    RunStatsGroup CurrentRunStats; ///< The segment.
    RunStatsGroup TotalRunStats;   ///< The game.
};

} // namespace VORN::Tarnox
