#include "meta/economy/PopupOpeningRewarded.h"

#include "content/gamedata/GameDataManager.h"
#include "meta/economy/RewardedPopupConditions.h"
#include "meta/economy/RewardedPopupHelper.h"
#include "meta/economy/RewardedPopupStateInfo.h"
#include "profile/ProfileManager.h"
#include "profile/ProfileModel.h"
#include "records/AppManagers.h"
#include "records/economy/RewardedPopupData.h"
#include "records/economy/RewardedPopupModel.h"
#include "ui/UIManager.h"

namespace VORN::Tarnox {

void PopupOpeningRewarded::Open(const PopupEntry& entry) {
    const auto popups = GameDataManager::Instance().RewardedPopups();
    if (!popups)
        return;
    Shared<RewardedPopupData> popup;
    switch (entry.Type) {
    case PopupType::Rewarded_OfflineEarnings: popup = popups->OfflineEarningsPopup; break;
    case PopupType::Rewarded_TimedRiches: popup = popups->TimedRichesPopup; break;
    case PopupType::Rewarded_SurpriseGift: popup = popups->SurpriseGiftPopup; break;
    // The popup whose condition passed, never one that was not tested (whose pool may be spent).
    case PopupType::Rewarded_TryItem: popup = CustomPopupRequirementTryItems::PassedPopup(); break;
    default: return;
    }
    RewardedPopupHelper::TryShowRewardedPopup(popup);
}

void PopupOpeningBuyTrialItems::Open(const PopupEntry& entry) {
    const auto popups = GameDataManager::Instance().RewardedPopups();
    const int index = AppManagers::Profiles().Current->RewardedPopups->LastTriedPopupIndex;
    if (!popups || index < 0 || index >= static_cast<int>(popups->TryItemPopups.size()) || entry.ViewConfig.empty())
        return;
    const auto info = New<RewardedPopupStateInfo>();
    info->RewardedPopupData = popups->TryItemPopups[static_cast<std::size_t>(index)];
    NavigationManager& navigation = UIManager::Navigation();
    info->ParentViewConfig = navigation.HasCurrentView() ? navigation.CurrentViewId() : std::string();
    if (const auto* data = std::any_cast<BuyTrialItemData>(&_extraData))
        info->ResultCallback = data->Callback;
    navigation.QueueNavigation(entry.ViewConfig, info);
}

} // namespace VORN::Tarnox
