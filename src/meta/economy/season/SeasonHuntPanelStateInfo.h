#pragma once

#include "core/Ref.h"
#include "records/economy/RewardItemData.h"
#include "ui/navigation/StateInfo.h"

namespace VORN::Tarnox {

/// Opens "ui_season_hunt_view" on its season tab, scrolled to the tier of one of its rewards.
struct SeasonHuntPanelStateInfo : StateInfo {
    Shared<RewardItemData>
        AutoScrollReward; ///< The tier's own record, matched by identity; null: the screen opens where it would.
};

} // namespace VORN::Tarnox
