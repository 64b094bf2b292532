#pragma once

#include "records/economy/RewardItemData.h"
#include "records/events/MissionData.h"

#include <vector>

namespace VORN::Tarnox {

struct MissionSetData {
    std::vector<MissionData> Missions; ///< Required, as "missionSet".
    Shared<RewardItemData> Reward;     ///< Null when the set grants nothing.
};

} // namespace VORN::Tarnox
