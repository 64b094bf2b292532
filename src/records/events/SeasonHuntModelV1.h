#pragma once

#include "records/events/SeasonHuntRewardStateV1.h"
#include "records/profile/ModelBase.h"

#include <string>
#include <string_view>
#include <vector>

namespace VORN::Tarnox {

/// The first stored shape, with one status for each tier. Only read, to be migrated.
class SeasonHuntModelV1 : public ModelBase {
public:
    std::string_view Identifier() const override { return "seasonHunt"; }
    std::string_view FileName() const override { return {}; }

    int CollectedTokens = 0;                      ///< Migrated as it is; as in SeasonHuntModel.
    std::string CurrentTimeSlotId;                ///< Migrated as it is.
    std::vector<SeasonHuntRewardStateV1> Rewards; ///< As "rewardsThisSeason"; each becomes one state.
    bool ShownNewSeasonPopup = false;             ///< Migrated as it is.
    int LastUnlockedTierSeen = 0;                 ///< Migrated as it is.
    bool HasClaimedFirstSeasonHuntReward = false; ///< As "hasClaimedSeasonHuntReward"; migrated as it is.
};

} // namespace VORN::Tarnox
