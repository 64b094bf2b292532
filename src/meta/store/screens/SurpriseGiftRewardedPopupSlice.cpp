/*
 * Offers one loot box in return for watching an advertisement. InitializeRewardedPopup turns the
 * popup's box into _reward and fills in the icon and header; a successful ad then grants _reward
 * as a surprise gift and closes the popup. Both halves meet only in _reward, whose empty ID stands
 * for nothing to give.
 */
#include "meta/store/screens/SurpriseGiftRewardedPopupSlice.h"

#include "content/assets/AssetLoaderGroup.h"
#include "content/gamedata/GameDataManager.h"
#include "core/Reflect.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "foundation/common/SystemProvider.h"
#include "foundation/logging/AppLegacyLoggers.h"
#include "meta/ads/AdPlacementsManager.h"
#include "meta/ads/controls/AdsButtonWidget.h"
#include "meta/crew/CharactersManager.h"
#include "meta/crew/display/HoverboardLoader.h"
#include "meta/crew/display/OutfitBaseConfig.h"
#include "meta/economy/CurrencyReceivedEvent.h"
#include "meta/economy/CustomPopupRequirementOfflineEarnings.h"
#include "meta/economy/RewardedPopupStateInfo.h"
#include "meta/economy/RewardsManager.h"
#include "meta/economy/purchase/PriceDisplay.h"
#include "meta/rewards/RewardViewSystem.h"
#include "meta/rewards/widgets/RewardItemWidget.h"
#include "meta/store/widgets/MeshPreviewController.h"
#include "profile/ProfileManager.h"
#include "profile/ProfileModel.h"
#include "records/AppCore.h"
#include "records/AppManagers.h"
#include "records/channels/LegacyEventLibrary.h"
#include "records/economy/LootBoxData.h"
#include "records/economy/LootTableData.h"
#include "records/economy/ProductData.h"
#include "records/economy/RewardedPopupModel.h"
#include "records/economy/SurpriseGiftRewardedPopupData.h"
#include "records/profile/UserStatsModel.h"
#include "records/time/AppTime.h"
#include "services/analytics/AnalyticsManager.h"
#include "ui/UIManager.h"
#include "ui/images/UIItemVisualsSystem.h"
#include "ui/localization/LocalizationHelper.h"
#include "ui/localization/LocalizationManager.h"
#include "ui/text/RichTextLocalized.h"

namespace VORN::Tarnox {

// ---- surprise gift

bool SurpriseGiftRewardedPopupSlice::Accepts(const RewardedPopupData& data) const {
    // Other popup data makes the cast null and so false; InitializeRewardedPopup relies on this
    // type when it asks for the loot box.
    return dynamic_cast<const SurpriseGiftRewardedPopupData*>(&data);
}

void SurpriseGiftRewardedPopupSlice::InitializeRewardedPopup() {
    RewardedPopupSlice::InitializeRewardedPopup();
    const Shared<LootBoxData> box = Popup<SurpriseGiftRewardedPopupData>()->LootBoxData();
    // Assigned even without a box, so that the reward of an earlier popup cannot stay behind; the
    // ID is then empty and the claim below refuses it.
    _reward = RewardItemData(RewardType::LootBox, box ? box->ID : std::string(), 1);
    if (!box)
        return;
    if (_lootboxImage)
        if (const auto visuals = SystemProvider::Instance()->GetSystem<UIItemVisualsSystem>())
            _lootboxImage->SetSprite(visuals->GetLootBoxIcon(box->VisualId));
    // The header is given as a function that looks up both texts whenever it is called. The name
    // is copied into it, so the function depends on neither the box nor this popup.
    if (_headerText)
        _headerText->SetText([name = box->Name] {
            return AppManagers::Localization().FormatString(HeaderTextKey, AppManagers::Localization().GetString(name));
        });
}

void SurpriseGiftRewardedPopupSlice::HandleOnWatchedAdSuccess() {
    // Success that arrives while the popup is closing grants nothing, which keeps the box from
    // being given again.
    if (_closing || _reward.ID.empty())
        return;
    // The claim is reported first, because the next call also closes the popup.
    NotifyPopupClosed(PopupClosedEvent::ActionClaim);
    GiveRewardAndClosePopup(_reward, RewardOrigin::SurpriseGift);
}
VORN_REFLECT(SurpriseGiftRewardedPopupSlice, RewardedPopupSlice) {
    FIELDS(_headerText, _lootboxImage);
}

} // namespace VORN::Tarnox
