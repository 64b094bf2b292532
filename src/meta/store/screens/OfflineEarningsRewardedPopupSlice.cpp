/*
 * Works out the coins earned since the earnings date was last reset, shows them, and pays them
 * once or multiplied after a watched video. InitializeRewardedPopup fixes the amount in _reward
 * when the popup opens; the claim and video handlers then log the closing and hand _reward to the
 * base, which closes and pays. ClosePopup restarts the earning period on both of these ways out,
 * and on a dismissal too.
 */
#include "meta/store/screens/OfflineEarningsRewardedPopupSlice.h"

#include "content/assets/AssetLoaderGroup.h"
#include "content/gamedata/GameDataManager.h"
#include "core/Reflect.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "foundation/logging/AppLegacyLoggers.h"
#include "foundation/random/VornRandom.h"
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
#include "records/economy/LootTableData.h"
#include "records/economy/ProductData.h"
#include "records/economy/RewardedPopupModel.h"
#include "records/profile/UserStatsModel.h"
#include "records/time/AppTime.h"
#include "services/analytics/AnalyticsManager.h"
#include "ui/UIManager.h"
#include "ui/images/UIItemVisualsSystem.h"
#include "ui/localization/LocalizationHelper.h"
#include "ui/localization/LocalizationManager.h"
#include "ui/text/RichTextLocalized.h"

namespace VORN::Tarnox {

// ---- offline earnings

bool OfflineEarningsRewardedPopupSlice::Accepts(const RewardedPopupData& data) const {
    return dynamic_cast<const OfflineEarningsRewardedPopupData*>(&data);
}

void OfflineEarningsRewardedPopupSlice::InitializeRewardedPopup() {
    RewardedPopupSlice::InitializeRewardedPopup();
    const auto& popup = *Popup<OfflineEarningsRewardedPopupData>();
    // The amount is fixed here, so time spent with the popup open adds nothing and the date reset
    // in ClosePopup cannot change what is paid.
    _reward = RewardItemData(RewardType::Currency, "Coins",
                             popup.GetCoinsEarned(CustomPopupRequirementOfflineEarnings::HoursSinceLast()));
    const int coins = _reward.Value;
    const int multiplier = popup.Multiplier;
    if (_coinText)
        _coinText->SetText([coins] { return LocalizationExtensions::ToFormattedNumber(coins); });
    if (_multiplerText)
        _multiplerText->SetText([multiplier] {
            return AppManagers::Localization().FormatString("ui.rewardDetails.multiplier", multiplier);
        });
    // With 500 coins and a multiplier of 3 the button promises 1500, the same product that
    // HandleOnWatchedAdSuccess pays. The function holds its own copy of the number, so later
    // changes to _reward do not alter the text.
    if (_adButtonText)
        _adButtonText->SetText([amount = coins * multiplier] {
            return AppManagers::Localization().FormatString("ui.rewardDetails.getHighMultiplier",
                                                            LocalizationExtensions::ToFormattedNumber(amount));
        });
}

void OfflineEarningsRewardedPopupSlice::HandleOnClaimRewards() {
    if (!_rewardedPopupData || _closing)
        return;
    NotifyPopupClosed(PopupClosedEvent::ActionClaim);
    GiveRewardAndClosePopup(_reward, RewardOrigin::OfflineEarnings);
}

void OfflineEarningsRewardedPopupSlice::HandleOnWatchedAdSuccess() {
    if (_closing)
        return;
    // Multiplied in place, so it must happen once: closing sets _closing, and the check above
    // turns a second success away.
    _reward.Value *= Popup<OfflineEarningsRewardedPopupData>()->Multiplier;
    NotifyPopupClosed(PopupClosedEvent::ActionDoubleUp);
    GiveRewardAndClosePopup(_reward, RewardOrigin::RewardedVideo);
}

void OfflineEarningsRewardedPopupSlice::ClosePopup() {
    // The reset has to come before the base call, which sets _closing. A repeated call then leaves
    // the date alone.
    if (!_closing)
        AppManagers::Profiles().Current->RewardedPopups->ResetOfflineEarningsDate(AppCore::Time().ClientTime());
    RewardedPopupSlice::ClosePopup();
}
VORN_REFLECT(OfflineEarningsRewardedPopupSlice, RewardedPopupSlice) {
    FIELDS(_coinText, _adButtonText, _multiplerText);
    METHOD(HandleOnClaimRewards);
}

} // namespace VORN::Tarnox
