/*
 * Season hunt progress with its rewards in the V1 record form; it starts at zero and empty.
 */
#pragma once

#include "records/events/SeasonHuntModel.h"

namespace VORN::Tarnox {

struct ProfileLegacySeasonHunt {
    int TokensPickedUpThisSeason = 0;
    std::string ThisSeasonTimeSlotId;
    std::vector<SeasonHuntRewardStateV1> RewardsThisSeason;
    bool ShownNewSeasonPopup = false;
};

} // namespace VORN::Tarnox
