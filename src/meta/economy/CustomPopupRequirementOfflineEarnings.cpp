/*
 * Works out the coins gathered since the last payout and makes the popup eligible when there are
 * any. The model's last-given time is the shared state: the client clock gives the whole hours
 * since then, and the popup's data turns them into coins.
 */
#include "meta/economy/CustomPopupRequirementOfflineEarnings.h"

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

int CustomPopupRequirementOfflineEarnings::HoursSinceLast() {
    // The part hour is cut off towards zero: 2.9 hours count as 2, and 0.9 as 0.
    return static_cast<int>(
        std::trunc((AppCore::Time().ClientTime() - Model().LastTimeOfflineEarningsGiven).TotalHours()));
}

int CustomPopupRequirementOfflineEarnings::GetOfflineEarnings(const OfflineEarningsRewardedPopupData& popup) {
    RewardedPopupModel& model = Model();
    // MinValue marks a profile whose clock has not started. Without this test the hours would run
    // from the calendar's first date. Validation can therefore write to the model.
    if (model.LastTimeOfflineEarningsGiven == DateTime::MinValue()) {
        model.ResetOfflineEarningsDate(AppCore::Time().ClientTime());
        return 0;
    }
    return popup.GetCoinsEarned(HoursSinceLast());
}

Shared<OfflineEarningsRewardedPopupData> CustomPopupRequirementOfflineEarnings::GetPopup() {
    const auto popups = Popups();
    if (!popups || !popups->OfflineEarningsPopup)
        LogIneligible("No offline earnings popup in the game data.");
    return popups ? popups->OfflineEarningsPopup : nullptr;
}

bool CustomPopupRequirementOfflineEarnings::OnValidate(const OfflineEarningsRewardedPopupData& popup) {
    return GetOfflineEarnings(popup) > 0;
}

} // namespace VORN::Tarnox
