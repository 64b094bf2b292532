#pragma once

#include "records/economy/RewardItemData.h"

#include <cstdint>
#include <string>

namespace VORN::Tarnox {

/// A finished tournament week, as collecting its reward found it.
struct TopRunResult {
    int Week = 0;          ///< The finished group's week number.
    std::string CountryID; ///< The country the player was in.
    int64_t Score = 0;     ///< The player's best of that week.
    int Rank = 0;          ///< 1 for the best of the group.
    std::string BracketId; ///< The bracket reached.
    RewardList Rewards;    ///< What was paid; empty when the bracket pays nothing.
};

} // namespace VORN::Tarnox
