#pragma once

#include "core/Ref.h"
#include "records/economy/RewardItemData.h"
#include "ui/navigation/StateInfo.h"

namespace VORN::Tarnox {

/// Opens "ui_season_hunt_view" on one of its rewards.
// TODO(season-hunt): the hunt's screen scrolls to the reward once it exists.
struct SeasonHuntPanelStateInfo : StateInfo {
    Shared<RewardItemData> AutoScrollReward; ///< Null: the screen opens where it would.
};

} // namespace VORN::Tarnox
