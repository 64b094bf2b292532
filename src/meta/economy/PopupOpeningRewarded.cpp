/*
 * Maps the entry's type to one popup of the game data, or to the try-item popup that passed its
 * condition, and hands it to the shared helper to show.
 */
#include "meta/economy/PopupOpeningRewarded.h"

#include "content/gamedata/GameDataManager.h"
#include "meta/base/popups/BuyTrialItemData.h"
#include "meta/economy/CustomPopupRequirementTryItems.h"
#include "meta/economy/RewardedPopupHelper.h"
#include "records/economy/RewardedPopupData.h"
#include "records/economy/RewardedPopupDataCollection.h"

namespace VORN::Tarnox {

void PopupOpeningRewarded::Open(const PopupEntry& entry) {
    const auto popups = GameDataManager::Instance().RewardedPopups();
    // Without the collection nothing opens, not even the try-item popup, which is not read from
    // it.
    if (!popups)
        return;
    Shared<RewardedPopupData> popup;
    switch (entry.Type) {
    case PopupType::Rewarded_OfflineEarnings: popup = popups->OfflineEarningsPopup; break;
    case PopupType::Rewarded_TimedRiches: popup = popups->TimedRichesPopup; break;
    case PopupType::Rewarded_SurpriseGift: popup = popups->SurpriseGiftPopup; break;
    // The popup whose condition passed, never one that was not tested (whose pool may be spent).
    case PopupType::Rewarded_TryItem: popup = CustomPopupRequirementTryItems::PassedPopup(); break;
    // A type not listed above opens nothing and never reaches the helper.
    default: return;
    }
    RewardedPopupHelper::TryShowRewardedPopup(popup);
}

} // namespace VORN::Tarnox
