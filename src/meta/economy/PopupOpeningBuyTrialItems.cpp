/*
 * Queues the offer for the item at the profile's last tried index, handing the view its popup
 * data, the view it came from and an optional callback.
 */
#include "meta/economy/PopupOpeningBuyTrialItems.h"

#include "content/gamedata/GameDataManager.h"
#include "meta/base/popups/BuyTrialItemData.h"
#include "meta/economy/RewardedPopupStateInfo.h"
#include "profile/ProfileManager.h"
#include "profile/ProfileModel.h"
#include "records/AppManagers.h"
#include "records/economy/RewardedPopupData.h"
#include "records/economy/RewardedPopupDataCollection.h"
#include "records/economy/RewardedPopupModel.h"
#include "ui/UIManager.h"

namespace VORN::Tarnox {

void PopupOpeningBuyTrialItems::Open(const PopupEntry& entry) {
    const auto popups = GameDataManager::Instance().RewardedPopups();
    const int index = AppManagers::Profiles().Current->RewardedPopups->LastTriedPopupIndex;
    // The index comes from the profile and the list from the game data, so it is checked against
    // both ends: with 3 popups, 0 to 2 pass, while -1 and 3 open nothing.
    if (!popups || index < 0 || index >= static_cast<int>(popups->TryItemPopups.size()) || entry.ViewConfig.empty())
        return;
    const auto info = New<RewardedPopupStateInfo>();
    info->RewardedPopupData = popups->TryItemPopups[static_cast<std::size_t>(index)];
    NavigationManager& navigation = UIManager::Navigation();
    info->ParentViewConfig = navigation.HasCurrentView() ? navigation.CurrentViewId() : std::string();
    // The pointer form of `any_cast` gives null for empty or other extra data, so the popup then
    // opens without a callback.
    if (const auto* data = std::any_cast<BuyTrialItemData>(&_extraData))
        info->ResultCallback = data->Callback;
    navigation.QueueNavigation(entry.ViewConfig, info);
}

} // namespace VORN::Tarnox
