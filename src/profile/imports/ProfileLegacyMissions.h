#pragma once

#include "records/analytics/DataConsentModel.h"
#include "records/crew/BoardsInventoryModel.h"
#include "records/crew/CharactersInventoryModel.h"
#include "records/economy/WalletModel.h"
#include "records/events/MissionsModel.h"
#include "records/events/SeasonHuntModel.h"
#include "records/menus/InGameNotificationsModel.h"

namespace VORN::Tarnox {

struct ProfileLegacyMissions {
    int CurrentMissionSet = 0;
    std::vector<Shared<MissionEntry>> ActiveMissions;
    bool IsCurrentSetCompletedOnceWithAds = false;
    DateTime CurrentCompleteWithAdsMissionSetAt;
    int CurrentSkipWithAdsMission = -1;
};

} // namespace VORN::Tarnox
