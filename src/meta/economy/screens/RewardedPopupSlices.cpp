/*
 * Opens rewarded popups and runs the three kinds of them: offline earnings, timed riches and
 * surprise gift. The helper queues the view with a state info, and PrepareShow checks that info,
 * stores it and calls InitializeRewardedPopup, where each kind works out its reward once. A claim,
 * a watched ad, a dismissal or a timeout then reports its action and closes the popup, with the
 * reward given after the close. The _closing flag, reset at each showing, keeps a popup from
 * ending twice.
 */
#include "meta/economy/screens/RewardedPopupSlices.h"

#include "content/gamedata/GameDataManager.h"
#include "core/Reflect.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "foundation/common/SystemProvider.h"
#include "foundation/logging/AppLegacyLoggers.h"
#include "meta/ads/AdPlacementsManager.h"
#include "meta/ads/screens/AdsButtonWidget.h"
#include "meta/economy/RewardedPopupConditions.h"
#include "meta/economy/RewardedPopupStateInfo.h"
#include "meta/economy/RewardsManager.h"
#include "meta/rewards/RewardViewSystem.h"
#include "meta/rewards/widgets/RewardItemWidget.h"
#include "profile/ProfileManager.h"
#include "profile/ProfileModel.h"
#include "records/AppCore.h"
#include "records/AppManagers.h"
#include "records/economy/LootTableData.h"
#include "records/economy/RewardedPopupModel.h"
#include "records/time/AppTime.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/analytics/events/AppEvents.h"
#include "ui/UIManager.h"
#include "ui/images/UIItemVisualsSystem.h"
#include "ui/localization/LocalizationHelper.h"
#include "ui/localization/LocalizationManager.h"
#include "ui/text/Localized.h"

namespace VORN::Tarnox {

namespace {

std::string CurrentViewId() {
    NavigationManager& navigation = UIManager::Navigation();
    // Empty when no view is open, for instance before the first navigation.
    return navigation.HasCurrentView() ? navigation.CurrentViewId() : std::string();
}

Ref<RewardViewSystem> RewardViews() {
    const auto systems = SystemProvider::Instance();
    // Null when there is no system provider, so callers test the result before showing anything.
    return systems ? systems->GetSystem<RewardViewSystem>() : nullptr;
}

} // namespace

bool RewardedPopupHelper::TryShowRewardedPopup(const Shared<RewardedPopupData>& popup) {
    // The display event is logged only for a popup that was really queued.
    if (!popup || !ShowPopup(popup))
        return false;
    SendAnalyticsEvent(popup->ID);
    return true;
}

bool RewardedPopupHelper::ShowPopup(const Shared<RewardedPopupData>& data) {
    // Data without a view has nothing to open, which makes TryShowRewardedPopup return false.
    if (data->ViewId.empty())
        return false;
    const auto info = New<RewardedPopupStateInfo>();
    info->RewardedPopupData = data;
    // Read before the navigation is queued, so it names the view the popup opens over. The closing
    // event reports it later.
    info->ParentViewConfig = CurrentViewId();
    UIManager::Navigation().QueueNavigation(data->ViewId, info);
    return true;
}

void RewardedPopupHelper::SendAnalyticsEvent(std::string_view popupID) {
    PopupDisplayedEvent event;
    AppManagers::Analytics().LogEvent(event.Configure(popupID, CurrentViewId()));
}

// ---- the base

void RewardedPopupSlice::PrepareShow() {
    Slice::PrepareShow();
    // The same slice can be shown again, so flags left by the last showing are cleared before
    // anything can return early.
    _closing = false;
    _leaveWhenShown = false;
    const auto info = Payload<RewardedPopupStateInfo>();
    // Accepts tests the concrete type of the data, which is what lets the subclasses dereference
    // Popup without a check of their own.
    if (!info || !info->RewardedPopupData || !Accepts(*info->RewardedPopupData)) {
        AppLegacyLoggers::Instance().UI.Warning("[RewardedPopupSlice] Opened popup slice without providing state info. "
                                                "Please use the RewardedPopupsHelper.");
        // It leaves once it is shown: a view that goes back while it opens would be left half open.
        _rewardedPopupData = nullptr;
        _leaveWhenShown = true;
        return;
    }
    // Stored before the call below, because the initializers read the popup data.
    _rewardedPopupData = info->RewardedPopupData;
    _parentViewConfig = info->ParentViewConfig;
    _resultCallback = info->ResultCallback;
    InitializeRewardedPopup();
}

void RewardedPopupSlice::UpdateSlice() {
    Slice::UpdateSlice();
    // Tested on each update until navigation is ready. The flag drops before GoBack, so the view
    // goes back only once.
    if (_leaveWhenShown && UIManager::Navigation().IsReadyForNavigation()) {
        _leaveWhenShown = false;
        UIManager::Navigation().GoBack();
    }
}

void RewardedPopupSlice::InitializeRewardedPopup() {
    if (!_adsButtonWidget)
        return;
    // Old handlers go first: without this, a second showing would subscribe twice and run each
    // handler twice per event.
    _adsButtonWidget->OnWatchedAdSuccess.RemoveAll(this);
    _adsButtonWidget->OnWatchedAdFailure.RemoveAll(this);
    _adsButtonWidget->OnAdRequestFailure.RemoveAll(this);
    _adsButtonWidget->OnAdRequestedManually.RemoveAll(this);
    _adsButtonWidget->OnWatchedAdSuccess.Add(this, [this] { HandleOnWatchedAdSuccess(); });
    _adsButtonWidget->OnWatchedAdFailure.Add(this, [this] { HandleOnWatchedAdFailure(); });
    // An ad that can't be requested is handled like one that failed to play.
    _adsButtonWidget->OnAdRequestFailure.Add(this, [this] { HandleOnWatchedAdFailure(); });
    _adsButtonWidget->OnAdRequestedManually.Add(this, [this] { HandleOnAdButtonClicked(); });
    // Comes after the subscriptions, so that an event raised during the setup already finds its
    // handlers.
    _adsButtonWidget->Initialize(AdPlacementsManager::GetAdPlacementByPlacementId(_rewardedPopupData->AdPlacementID),
                                 Ads::RequestType::Single);
}

void RewardedPopupSlice::HandleOnClosePopup() {
    // No data means PrepareShow refused the popup; it leaves through UpdateSlice, with no closing
    // event.
    if (!_rewardedPopupData || _closing)
        return;
    NotifyPopupClosed(PopupClosedEvent::ActionDismiss);
    ClosePopup();
}

void RewardedPopupSlice::ClosePopup() {
    if (_closing)
        return;
    // Raised before the handlers are removed and the view goes back, so a call that comes in
    // during those steps returns at once.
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
    PopupClosedEvent event;
    AppManagers::Analytics().LogEvent(event.Configure(_rewardedPopupData->ID, _parentViewConfig, action));
}

void RewardedPopupSlice::GiveRewardAndClosePopup(const RewardItemData& reward, RewardOrigin origin) {
    // The popup closes first, so the reward view opens after the way back has been requested and
    // not underneath the popup. Callers must report the closing action before this call.
    ClosePopup();
    AppManagers::Rewards().AddRewardToWallet(New<RewardItemData>(reward), origin, false);
    // The wallet already has the reward by now; without the view system it is only not shown.
    if (const auto views = RewardViews())
        views->ShowRewardView(reward, RewardPlacement::Default);
}

void RewardedPopupSlice::GiveRewardsAndClosePopup(const RewardList& rewards, RewardOrigin origin) {
    ClosePopup();
    AppManagers::Rewards().AddRewardsToWallet(rewards, origin);
    if (const auto views = RewardViews())
        views->ShowMultipleRewardViews(rewards, RewardPlacement::Default);
}

// ---- offline earnings

bool OfflineEarningsRewardedPopupSlice::Accepts(const RewardedPopupData& data) const {
    // A pointer cast gives null for any other kind of popup, which reads as false and makes
    // PrepareShow refuse it.
    return dynamic_cast<const OfflineEarningsRewardedPopupData*>(&data);
}

void OfflineEarningsRewardedPopupSlice::InitializeRewardedPopup() {
    RewardedPopupSlice::InitializeRewardedPopup();
    const auto& popup = *Popup<OfflineEarningsRewardedPopupData>();
    // The hours are turned into coins once, at opening, so the label, the ad button and the reward
    // given agree however long the popup stays open.
    _reward = RewardItemData(RewardType::Currency, "Coins",
                             popup.GetCoinsEarned(CustomPopupRequirementOfflineEarnings::HoursSinceLast()));
    const int coins = _reward.Value;
    const int multiplier = popup.Multiplier;
    // The texts are providers that may run again later, so they capture plain numbers and not
    // references into the popup data.
    if (_coinText)
        _coinText->SetText([coins] { return LocalizationExtensions::ToFormattedNumber(coins); });
    if (_multiplerText)
        _multiplerText->SetText([multiplier] {
            return AppManagers::Localization().FormatString("ui.rewardDetails.multiplier", multiplier);
        });
    // Shows the total after the ad: 200 coins with a multiplier of 3 read as 600 here, while the
    // coin label says 200.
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
    // Must come before the multiplication, which changes the stored reward in place: 200 becomes
    // 600, and a second pass would make it 1800.
    if (_closing)
        return;
    _reward.Value *= Popup<OfflineEarningsRewardedPopupData>()->Multiplier;
    NotifyPopupClosed(PopupClosedEvent::ActionDoubleUp);
    GiveRewardAndClosePopup(_reward, RewardOrigin::RewardedVideo);
}

void OfflineEarningsRewardedPopupSlice::ClosePopup() {
    // The flag is still down on the first call only, so the earning period restarts once per
    // showing. This has to run before the base call, which raises the flag.
    if (!_closing)
        AppManagers::Profiles().Current->RewardedPopups->ResetOfflineEarningsDate(AppCore::Time().ClientTime());
    RewardedPopupSlice::ClosePopup();
}

// ---- timed riches

bool TimedRichesRewardedPopupSlice::Accepts(const RewardedPopupData& data) const {
    return dynamic_cast<const TimedRichesRewardedPopupData*>(&data);
}

void TimedRichesRewardedPopupSlice::InitializeRewardedPopup() {
    RewardedPopupSlice::InitializeRewardedPopup();
    const auto& popup = *Popup<TimedRichesRewardedPopupData>();
    _timer = popup.Countdown;
    _timerPaused = false;
    // Rewards of the last showing would otherwise be given again along with the new ones.
    _rewards.clear();
    // The rewards are drawn here and kept, so the widgets show exactly what the ad will give. A
    // missing table or an empty draw is skipped and the list closes up: if only the second table
    // yields a reward, it sits at index 0 and appears in the first widget.
    for (const Shared<LootTableData>& table : {popup.LootTableFirstReward(), popup.LootTableSecondReward()})
        if (const auto reward = table ? RewardsManager::GetRewardItemFromLootTable(table, -1) : nullptr)
            _rewards.push_back(reward);
    if (_firstRewardWidget && !_rewards.empty())
        _firstRewardWidget->SetData(*_rewards[0]);
    if (_secondRewardWidget && _rewards.size() > 1)
        _secondRewardWidget->SetData(*_rewards[1]);
}

void TimedRichesRewardedPopupSlice::UpdateSlice() {
    RewardedPopupSlice::UpdateSlice();
    // Also stops the countdown for a refused popup, whose data is null and which the base update
    // is about to leave.
    if (!_rewardedPopupData || _closing || _timerPaused)
        return;
    const float countdown = Popup<TimedRichesRewardedPopupData>()->Countdown;
    // Unscaled time, so the countdown doesn't depend on the game's time scale.
    _timer -= Time::UnscaledDeltaTime();
    if (_timerImage)
        _timerImage->SetFillAmount(countdown > 0 ? _timer / countdown : 0);
    if (_timer > 0)
        return;
    // Running out closes the popup without giving the rewards.
    NotifyPopupClosed(PopupClosedEvent::ActionTimedOut);
    ClosePopup();
}

void TimedRichesRewardedPopupSlice::HandleOnAdButtonClicked() {
    // Keeps the popup from timing out while the requested ad loads or plays.
    _timerPaused = true;
}

void TimedRichesRewardedPopupSlice::HandleOnWatchedAdFailure() {
    // The time left was not touched by the pause, so the countdown goes on from where it stopped.
    _timerPaused = false;
}

void TimedRichesRewardedPopupSlice::HandleOnWatchedAdSuccess() {
    if (_closing)
        return;
    NotifyPopupClosed(PopupClosedEvent::ActionClaim);
    // Both rewards are given together, as one list, for a single ad.
    GiveRewardsAndClosePopup(_rewards, RewardOrigin::RewardedVideo);
}

// ---- surprise gift

bool SurpriseGiftRewardedPopupSlice::Accepts(const RewardedPopupData& data) const {
    return dynamic_cast<const SurpriseGiftRewardedPopupData*>(&data);
}

void SurpriseGiftRewardedPopupSlice::InitializeRewardedPopup() {
    RewardedPopupSlice::InitializeRewardedPopup();
    const Shared<LootBoxData> box = Popup<SurpriseGiftRewardedPopupData>()->LootBoxData();
    // Without a box the ID is empty, and the ad handler uses that as its sign that there is
    // nothing to give.
    _reward = RewardItemData(RewardType::LootBox, box ? box->ID : std::string(), 1);
    if (!box)
        return;
    if (_lootboxImage)
        if (const auto visuals = SystemProvider::Instance()->GetSystem<UIItemVisualsSystem>())
            _lootboxImage->SetSprite(visuals->GetLootBoxIcon(box->VisualId));
    // Captures the name's key, not its translation, so both strings are looked up each time the
    // provider runs.
    if (_headerText)
        _headerText->SetText([name = box->Name] {
            return AppManagers::Localization().FormatString(HeaderTextKey, AppManagers::Localization().GetString(name));
        });
}

void SurpriseGiftRewardedPopupSlice::HandleOnWatchedAdSuccess() {
    // An empty ID ends here, before any event is logged or reward given.
    if (_closing || _reward.ID.empty())
        return;
    NotifyPopupClosed(PopupClosedEvent::ActionClaim);
    GiveRewardAndClosePopup(_reward, RewardOrigin::SurpriseGift);
}

VORN_REFLECT(RewardedPopupSlice, Slice) {
    FIELD(_adsButtonWidget);
    METHODS(HandleOnClosePopup, HandleOnAdButtonClicked);
}
VORN_REFLECT(OfflineEarningsRewardedPopupSlice, RewardedPopupSlice) {
    FIELDS(_coinText, _adButtonText, _multiplerText);
    METHOD(HandleOnClaimRewards);
}
VORN_REFLECT(TimedRichesRewardedPopupSlice, RewardedPopupSlice) {
    FIELDS(_timerImage, _firstRewardWidget, _secondRewardWidget);
}
VORN_REFLECT(SurpriseGiftRewardedPopupSlice, RewardedPopupSlice) {
    FIELDS(_headerText, _lootboxImage);
}

} // namespace VORN::Tarnox
