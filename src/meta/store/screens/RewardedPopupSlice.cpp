/*
 * Runs the life of a rewarded popup that derived screens fill in. PrepareShow checks and stores
 * the payload, then InitializeRewardedPopup wires the video button's events to virtual handlers. A
 * derived handler ends the popup by logging the closing and then calling one of the give-and-close
 * methods, which close before they pay. _closing marks a popup that has ended, so later clicks and
 * video results can be turned away, and _leaveWhenShown marks one that opened without a usable
 * payload.
 */
#include "meta/store/screens/RewardedPopupSlice.h"

#include "content/assets/AssetLoaderGroup.h"
#include "content/gamedata/GameDataManager.h"
#include "core/Reflect.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "foundation/common/SystemProvider.h"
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
#include "services/analytics/events/PopupClosedEvent.h"
#include "ui/UIManager.h"
#include "ui/images/UIItemVisualsSystem.h"
#include "ui/localization/LocalizationHelper.h"
#include "ui/localization/LocalizationManager.h"
#include "ui/text/RichTextLocalized.h"

namespace VORN::Tarnox {

namespace {

// Null when the provider or the view system is missing; the reward is then paid without being
// shown.
Ref<RewardViewSystem> RewardViews() {
    const auto systems = SystemProvider::Instance();
    return systems ? systems->GetSystem<RewardViewSystem>() : nullptr;
}
} // namespace

// ---- the base

void RewardedPopupSlice::PrepareShow() {
    Slice::PrepareShow();
    // Flags left from an earlier showing would block this one: with _closing still set, ClosePopup
    // would return without going back.
    _closing = false;
    _leaveWhenShown = false;
    const auto info = Payload<RewardedPopupStateInfo>();
    if (!info || !info->RewardedPopupData || !Accepts(*info->RewardedPopupData)) {
        AppLegacyLoggers::Instance().UI.Warning("[RewardedPopupSlice] Opened popup slice without providing state info. "
                                                "Please use the RewardedPopupsHelper.");
        // It leaves once it is shown: a view that goes back while it opens would be left half open.
        _rewardedPopupData = nullptr;
        _leaveWhenShown = true;
        return;
    }
    _rewardedPopupData = info->RewardedPopupData;
    _parentViewConfig = info->ParentViewConfig;
    _resultCallback = info->ResultCallback;
    InitializeRewardedPopup();
}

void RewardedPopupSlice::UpdateSlice() {
    Slice::UpdateSlice();
    // The flag is cleared before going back, so the request is made once even if further updates
    // arrive while the view leaves.
    if (_leaveWhenShown && UIManager::Navigation().IsReadyForNavigation()) {
        _leaveWhenShown = false;
        UIManager::Navigation().GoBack();
    }
}

void RewardedPopupSlice::InitializeRewardedPopup() {
    if (!_adsButtonWidget)
        return;
    // Handlers from an earlier showing go first; otherwise a popup that left without ClosePopup
    // would have its result handled twice.
    _adsButtonWidget->OnWatchedAdSuccess.RemoveAll(this);
    _adsButtonWidget->OnWatchedAdFailure.RemoveAll(this);
    _adsButtonWidget->OnAdRequestFailure.RemoveAll(this);
    _adsButtonWidget->OnAdRequestedManually.RemoveAll(this);
    _adsButtonWidget->OnWatchedAdSuccess.Add(this, [this] { HandleOnWatchedAdSuccess(); });
    _adsButtonWidget->OnWatchedAdFailure.Add(this, [this] { HandleOnWatchedAdFailure(); });
    // A video that could not be requested ends like one that was not completed.
    _adsButtonWidget->OnAdRequestFailure.Add(this, [this] { HandleOnWatchedAdFailure(); });
    _adsButtonWidget->OnAdRequestedManually.Add(this, [this] { HandleOnAdButtonClicked(); });
    // Initialized last, so an event raised during the call already finds its handler.
    _adsButtonWidget->Initialize(AdPlacementsManager::GetAdPlacementByPlacementId(_rewardedPopupData->AdPlacementID),
                                 Ads::RequestType::Single);
}

void RewardedPopupSlice::HandleOnClosePopup() {
    if (!_rewardedPopupData || _closing)
        return;
    NotifyPopupClosed(PopupClosedEvent::ActionDismiss);
    ClosePopup();
}

void RewardedPopupSlice::ClosePopup() {
    if (_closing)
        return;
    // Set before GoBack, so a call that comes back in from the navigation or the button stops at
    // the check above.
    _closing = true;
    if (_adsButtonWidget) {
        _adsButtonWidget->OnWatchedAdSuccess.RemoveAll(this);
        _adsButtonWidget->OnWatchedAdFailure.RemoveAll(this);
        _adsButtonWidget->OnAdRequestFailure.RemoveAll(this);
        _adsButtonWidget->OnAdRequestedManually.RemoveAll(this);
    }
    UIManager::Navigation().GoBack();
}

void RewardedPopupSlice::NotifyPopupClosed(std::string_view action) {
    // Needs _rewardedPopupData, so callers check it or run from handlers wired after it was set.
    AppManagers::Analytics().LogEvent(_popupClosedEvent.Configure(_rewardedPopupData->ID, _parentViewConfig, action));
}

void RewardedPopupSlice::GiveRewardAndClosePopup(const RewardItemData& reward, RewardOrigin origin) {
    // The reward may refer to the screen's own member, so no override of ClosePopup may change it.
    // Closing first puts the step back ahead of the reward view.
    ClosePopup();
    AppManagers::Rewards().AddRewardToWallet(New<RewardItemData>(reward), origin, false);
    if (const auto views = RewardViews())
        views->ShowRewardView(reward, RewardPlacement::Default);
}

void RewardedPopupSlice::GiveRewardsAndClosePopup(const RewardList& rewards, RewardOrigin origin) {
    ClosePopup();
    AppManagers::Rewards().AddRewardsToWallet(rewards, origin);
    if (const auto views = RewardViews())
        views->ShowMultipleRewardViews(rewards, RewardPlacement::Default);
}

VORN_REFLECT(RewardedPopupSlice, Slice) {
    FIELD(_adsButtonWidget);
    METHODS(HandleOnClosePopup, HandleOnAdButtonClicked);
}

} // namespace VORN::Tarnox
