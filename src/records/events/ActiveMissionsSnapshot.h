#pragma once

#include "records/economy/RewardItemData.h"
#include "records/events/MissionEntry.h"

#include <vector>

namespace VORN::Tarnox {

/// The active set at one moment, for a screen to compare with the model later.
struct ActiveMissionsSnapshot {
    std::vector<Shared<MissionEntry>> MissionEntries;
    int CurrentMissionSet = 0;
    Shared<RewardItemData> Reward;
};

} // namespace VORN::Tarnox
