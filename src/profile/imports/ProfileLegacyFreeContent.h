/*
 * Holds the free gifts already taken; the migrator copies the four members unchanged into the shop
 * model.
 */
#pragma once

#include "records/analytics/DataConsentModel.h"

namespace VORN::Tarnox {

struct ProfileLegacyFreeContent {
    std::vector<std::string> SocialMediaRewardsClaimed;
    DateTime LastCollectedFreeLootboxTime;
    int LastWeekFacebookGiftWasCollected = 0;
    bool FreeTokenBoxClaimed = false;
};

} // namespace VORN::Tarnox
