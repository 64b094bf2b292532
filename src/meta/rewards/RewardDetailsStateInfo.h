#pragma once

#include "ui/navigation/StateInfo.h"

#include <optional>

namespace VORN::Tarnox {

struct RewardItemData;

/// What a view of a reward's details is opened with: the reward, and the multiplier to show in place of its own.
struct RewardDetailsStateInfo : StateInfo {
    Shared<RewardItemData> Reward; ///< May be empty.
    std::optional<int> Multiplier; ///< Unset: the reward's own.
};

} // namespace VORN::Tarnox
