/*
 * Looks up the current profile's popup record and the game data's popup collection afresh on each
 * call, and logs to the UI logger under one tag.
 */
#include "meta/economy/RewardedPopupConditionParts.h"

#include "content/gamedata/GameDataManager.h"
#include "foundation/logging/AppLegacyLoggers.h"
#include "meta/economy/ShopManager.h"
#include "profile/ProfileManager.h"
#include "records/AppCore.h"
#include "records/AppManagers.h"
#include "records/economy/ProductData.h"
#include "records/economy/RewardItemData.h"
#include "records/profile/UserStatsModel.h"
#include "records/time/AppTime.h"

namespace VORN::Tarnox::RewardedPopupConditionParts {

// Needs a current profile: both pointers are followed without a check.
RewardedPopupModel& Model() {
    return *AppManagers::Profiles().Current->RewardedPopups;
}

Shared<RewardedPopupDataCollection> Popups() {
    return GameDataManager::Instance().RewardedPopups();
}

void LogIneligible(std::string_view message) {
    AppLegacyLoggers::Instance().UI.Warning("[RewardedPopups] " + std::string(message));
}

} // namespace VORN::Tarnox::RewardedPopupConditionParts
