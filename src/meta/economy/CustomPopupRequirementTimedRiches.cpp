/*
 * Makes timed riches eligible when game data has the popup and both of its loot tables can be
 * found. The base test calls GetPopup first, then OnValidate unless the popup is missing or its
 * advertisement is capped.
 */
#include "meta/economy/CustomPopupRequirementTimedRiches.h"

#include "meta/economy/RewardedPopupConditionParts.h"

#include <cmath>

#include "content/gamedata/GameDataManager.h"
#include "foundation/logging/AppLegacyLoggers.h"
#include "meta/economy/ShopManager.h"
#include "profile/ProfileManager.h"
#include "profile/ProfileModel.h"
#include "records/AppCore.h"
#include "records/AppManagers.h"
#include "records/economy/ProductData.h"
#include "records/economy/RewardItemData.h"
#include "records/economy/RewardedPopupModel.h"
#include "records/profile/UserStatsModel.h"
#include "records/time/AppTime.h"

namespace VORN::Tarnox {
using namespace RewardedPopupConditionParts;

Shared<TimedRichesRewardedPopupData> CustomPopupRequirementTimedRiches::GetPopup() {
    const auto popups = Popups();
    // Both cases log the same line and return null, which the base test takes as not eligible.
    if (!popups || !popups->TimedRichesPopup)
        LogIneligible("No timed riches popup in the game data.");
    return popups ? popups->TimedRichesPopup : nullptr;
}

bool CustomPopupRequirementTimedRiches::OnValidate(const TimedRichesRewardedPopupData& popup) {
    // Both rewards must roll: a popup with an empty slot would pay for an advertisement with nothing.
    if (popup.LootTableFirstReward() && popup.LootTableSecondReward())
        return true;
    // One message names both tables, so it does not tell which one is missing; either alone is
    // enough to refuse the popup.
    LogIneligible("The loot tables of timed riches, " + popup.LootTableFirstRewardId + " and " +
                  popup.LootTableSecondRewardId + ", do not both exist.");
    return false;
}

} // namespace VORN::Tarnox
