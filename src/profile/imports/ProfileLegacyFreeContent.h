#pragma once

#include "records/analytics/DataConsentModel.h"
#include "records/crew/BoardsInventoryModel.h"
#include "records/crew/CharactersInventoryModel.h"
#include "records/economy/WalletModel.h"
#include "records/events/MissionsModel.h"
#include "records/events/SeasonHuntModel.h"
#include "records/menus/InGameNotificationsModel.h"

namespace VORN::Tarnox {

struct ProfileLegacyFreeContent {
    std::vector<std::string> SocialMediaRewardsClaimed;
    DateTime LastCollectedFreeLootboxTime;
    int LastWeekFacebookGiftWasCollected = 0;
    bool FreeTokenBoxClaimed = false;
};

} // namespace VORN::Tarnox
