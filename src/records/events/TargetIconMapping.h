#pragma once

#include "records/economy/RewardItemData.h"
#include "records/events/MissionData.h"

#include <string>

namespace VORN::Tarnox {

struct TargetIconMapping {
    MissionTarget Target = MissionTarget::None; ///< By name; None's icon is the fallback, and an unknown name is None.
    std::string Icon;                           ///< An image asset id.
};

} // namespace VORN::Tarnox
