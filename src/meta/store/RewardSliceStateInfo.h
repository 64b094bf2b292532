#pragma once

#include "ui/navigation/StateInfo.h"

namespace VORN::Tarnox {

struct RewardItemData;

// TODO(reward-views): the rest of this payload, and the screens that take it.
struct RewardSliceStateInfo : StateInfo {
    Shared<RewardItemData> RewardData; ///< May be empty.
};

} // namespace VORN::Tarnox
