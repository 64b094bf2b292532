#pragma once

#include "records/analytics/DataConsentModel.h"
#include "records/crew/BoardsInventoryModel.h"
#include "records/crew/CharactersInventoryModel.h"
#include "records/economy/WalletModel.h"
#include "records/events/MissionsModel.h"
#include "records/events/SeasonHuntModel.h"
#include "records/menus/InGameNotificationsModel.h"

namespace VORN::Tarnox {

struct ProfileLegacyAdPlacement {
    DateTime DailyCountDate;
    int DailyCount = 0;
};

} // namespace VORN::Tarnox
