#pragma once

#include "records/analytics/DataConsentModel.h"
#include "records/crew/BoardsInventoryModel.h"
#include "records/crew/CharactersInventoryModel.h"
#include "records/economy/WalletModel.h"
#include "records/events/MissionsModel.h"
#include "records/events/SeasonHuntModel.h"
#include "records/menus/InGameNotificationsModel.h"

namespace VORN::Tarnox {

struct ProfileLegacyAchievementState {
    int Type = 0;
    int Progress = 0;
    int Tier = 0;
};

} // namespace VORN::Tarnox
