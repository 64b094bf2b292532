#pragma once

#include "records/economy/RewardItemData.h"
#include "records/events/AchievementData.h"

#include <string_view>
#include <vector>

namespace VORN::Tarnox {

/// The game-data section "achievements".
struct AchievementDataCollection {
    std::vector<Shared<AchievementData>> Achievements; ///< Required; of a type listed twice the first is found.

    Shared<AchievementData> GetData(std::string_view achievementType) const;
};

} // namespace VORN::Tarnox
