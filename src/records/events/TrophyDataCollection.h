#pragma once

#include "records/economy/RewardItemData.h"
#include "records/events/TrophyData.h"

#include <string_view>
#include <vector>

namespace VORN::Tarnox {

/// The game-data section "trophies".
struct TrophyDataCollection {
    std::vector<Shared<TrophyData>> Sets; ///< Of an id listed twice the first is found.

    Shared<TrophyData> GetDataById(std::string_view id) const;
};

} // namespace VORN::Tarnox
