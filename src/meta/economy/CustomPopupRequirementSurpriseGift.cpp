/*
 * Makes the surprise gift eligible when game data has its popup and the loot box that the popup
 * names can be found. Either gap is logged, so a gift that does not appear can be traced to its
 * data.
 */
#include "meta/economy/CustomPopupRequirementSurpriseGift.h"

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

Shared<SurpriseGiftRewardedPopupData> CustomPopupRequirementSurpriseGift::GetPopup() {
    const auto popups = Popups();
    // Absent popup data and a missing gift are logged alike, and both end in a null that the base
    // test turns into false.
    if (!popups || !popups->SurpriseGiftPopup)
        LogIneligible("No surprise gift popup in the game data.");
    return popups ? popups->SurpriseGiftPopup : nullptr;
}

bool CustomPopupRequirementSurpriseGift::OnValidate(const SurpriseGiftRewardedPopupData& popup) {
    // A gift without its box would have nothing to give.
    if (popup.LootBoxData())
        return true;
    LogIneligible("The surprise gift's box " + popup.LootBoxDataId + " does not exist.");
    return false;
}

} // namespace VORN::Tarnox
