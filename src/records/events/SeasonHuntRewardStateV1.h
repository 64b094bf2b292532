#pragma once

#include "records/events/SeasonHuntRewardState.h"

namespace VORN::Tarnox {

struct SeasonHuntRewardStateV1 {
    int TierIndex = 0; ///< As in SeasonHuntRewardState.
    /// By number, one for the whole tier; the migration gives it as the only status of the tier's state.
    SeasonRewardStatus MainRewardsStatus = SeasonRewardStatus::None;
};

} // namespace VORN::Tarnox
