/*
 * Takes one placement through the cycle of requesting a rewarded video, playing it and reporting
 * the view. Initialize drops the former request, checks the cap and the network, and sends a new
 * request whose answer OnAdResponse stores. A tap plays an ad that is ready or waits for one still
 * on its way; _lastAdResponse and _hasRequestedToWatch join the two, whichever comes first. After
 * a full view the continuation ad plays and its done action raises OnWatchedAdSuccess, while the
 * button restarts without waiting for it.
 */
#include "meta/ads/controls/AdsButtonWidget.h"

#include "content/device/AppNetwork.h"
#include "core/Reflect.h"
#include "foundation/common/SystemProvider.h"
#include "foundation/logging/AppLegacyLoggers.h"
#include "foundation/signals/EventChannel.h"
#include "meta/ads/controls/IContinuationAd.h"
#include "meta/ads/controls/InterstitialContinuationAd.h"
#include "meta/ads/controls/NullContinuationAd.h"
#include "records/AppCore.h"
#include "records/AppManagers.h"
#include "records/channels/LegacyEventLibrary.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/analytics/events/RewardedAdClickedEvent.h"
#include "services/analytics/events/RewardedAdEvent.h"
#include "services/analytics/events/RewardedAdServedEvent.h"
#include "ui/InteractionBlocker.h"
#include "ui/UIManager.h"
#include "ui/localization/LocalizationHelper.h"

namespace VORN::Tarnox {
namespace {

using Ads::ResponseStatus;

void LogAs(AdsButtonAnalyticsType type, const AdPlacementData& placement, int reviveBonusItemsUnlocked,
           RewardedAdEvent event) {
    switch (type) {
    case AdsButtonAnalyticsType::Default: event.ConfigureAsDefault(placement.AdPlacementID); break;
    case AdsButtonAnalyticsType::DailyVideo:
        // The daily index is read at the moment of logging, so the event must be logged before the
        // host moves the day on.
        event.ConfigureAsDaily(placement.AdPlacementID, AdPlacementsManager::GetNextDailyVideoIndex(),
                               AdPlacementsManager::DailyVideoFixedPrizesCount());
        break;
    case AdsButtonAnalyticsType::Revive:
        event.ConfigureAsRevive(placement.AdPlacementID, reviveBonusItemsUnlocked);
        break;
    }
    AppManagers::Analytics().LogEvent(event);
}

void WarnOfNoConnection() {
    SystemProvider::Instance()->GetSystem<LegacyEventLibrary>()->UserWarning->Raise(
        {.Header = LocalizationHelper::GetUIDropdownText("connectionError"),
         .Description = LocalizationHelper::GetUIDropdownText("checkSettings")});
}

} // namespace

void AdsButtonWidget::OnEnable() {
    VORNButton::OnEnable();
    // A change of network restarts the whole cycle, so a button left in Failure while offline asks
    // again once there is a connection.
    AppCore::Network().OnChanged.Add(this, &AdsButtonWidget::Restart);
    if (!_isSettingState)
        Restart();
}

void AdsButtonWidget::OnDisable() {
    VORNButton::OnDisable();
    AppCore::Network().OnChanged.RemoveAll(this);
    Dismiss();
}

void AdsButtonWidget::Restart() {
    if (_adPlacement)
        Initialize(_adPlacement, _requestType);
}

void AdsButtonWidget::Initialize(Shared<AdPlacementData> placement, Ads::RequestType requestType) {
    // Comes before the placement is replaced, so that the former request is cancelled and its
    // answer is not taken for the new placement's.
    Dismiss();
    _screenName = UIManager::Navigation().CurrentViewId();
    _adPlacement = std::move(placement);
    _requestType = requestType;
    if (AppManagers::AdPlacements().IsAdPlacementCapped(_adPlacement))
        return Hide();
    if (!AppCore::Network().IsAvailable())
        return SetState(AdVisualState::Failure);

    PrepareContinuation();
    SetState(AdVisualState::Active);
    // Tested only after SetState, since activating the object may be what runs OnAwake. A button
    // that has not awoken sends nothing here; OnEnable restarts it later.
    if (_isReady)
        Request();
}

void AdsButtonWidget::PrepareContinuation() {
    // An interstitial continuation is never replaced: it may be playing, with the reward still to come.
    const Delegate<> onDone(this, [this] { OnWatchedAdSuccess.Raise(); });
    // The swap goes one way: a NullContinuationAd gives way once the placement has its
    // interstitial enabled, but an InterstitialContinuationAd stays even if that is turned off
    // again.
    if (AdPlacementsManager::IsRviEnabled(_adPlacement) && !_continuationAd.As<InterstitialContinuationAd>())
        _continuationAd = New<InterstitialContinuationAd>(onDone);
    else if (!_continuationAd)
        _continuationAd = New<NullContinuationAd>(onDone);
}

void AdsButtonWidget::SetState(AdVisualState state) {
    // Becoming visible here must not start a second request.
    _isSettingState = true;
    Owner().SetActive(state != AdVisualState::Hidden);
    _isSettingState = false;

    if (_visualsRoot) {
        for (Transform* child : _visualsRoot->GetTransform().Children())
            child->Owner().SetActive(false);
    }
    // Hidden first, since two states may share one look.
    const std::array looks = {_enabledState, _disabledState, _failureState};
    for (const Ref<SceneObject>& look : looks)
        look->SetActive(false);
    // The state is the index into looks: Active is 0, Inactive 1 and Failure 2. Hidden is 3, past
    // the end of the array, so it must not get here; the order of the enum and of looks must stay
    // the same.
    if (state != AdVisualState::Hidden)
        looks[static_cast<size_t>(state)]->SetActive(true);
    OnStateChanged.Raise(state);
}

void AdsButtonWidget::Dismiss() {
    // A fresh source is put in place before the old one is cancelled, so the next Request does not
    // start with a token that is already cancelled.
    std::exchange(_tokenSource, {}).Cancel();
    _lastAdResponse.reset();
    ResetInteraction();
}

void AdsButtonWidget::ResetInteraction() {
    UnblockInput();
    _hasRequestedToWatch = false;
}

void AdsButtonWidget::Request() {
    AdPlacementsManager& placements = AppManagers::AdPlacements();
    // The last argument is true only for the first request of each view. The flag then stays set
    // through restarts and retries until OnRewardedAdClosed clears it, so a network change does
    // not count the same offer twice.
    placements.RequestRewardedVideo(_adPlacement->AdPlacementID, _requestType, _tokenSource,
                                    {this, &AdsButtonWidget::OnAdResponse}, !std::exchange(_hasTrackExistence, true));
    // A placement whose RviPlacementId names no known location falls back to AppOpen.
    const auto location = TryParseEnum<InterstitialLocation>(_adPlacement->RviPlacementId);
    _continuationAd->RequestAd(placements, location.value_or(InterstitialLocation::AppOpen));
}

void AdsButtonWidget::OnAdResponse(const Ads::AdResponse& response) {
    _lastAdResponse = response.Status;
    if (response.Status != ResponseStatus::Success) {
        ResetInteraction();
        SetState(AdVisualState::Failure);
        return OnAdRequestFailure.Raise();
    }
    SetState(AdVisualState::Active);
    OnAdAvailable.Raise();
    // Read after OnAdAvailable is raised, so a listener that calls ResetInteraction or Dismiss
    // there also calls off the waiting tap.
    if (_hasRequestedToWatch)
        PlayAd();
}

void AdsButtonWidget::Clicked() {
    VORNButton::Clicked();
    if (!AppCore::Network().IsAvailable()) {
        Dismiss();
        SetState(AdVisualState::Failure);
        return WarnOfNoConnection();
    }
    // The exchange makes a second tap do nothing while the first is pending. ResetInteraction has
    // to clear the flag before the button reacts again.
    if (!_adPlacement || std::exchange(_hasRequestedToWatch, true))
        return;
    OnAdRequestedManually.Raise();
    LogAs(_analyticsType, *_adPlacement, _reviveBonusItemsUnlocked,
          RewardedAdClickedEvent().ConfigureGeneric(IsReadyToPlay(), _screenName));
    RequestOrPlay();
}

void AdsButtonWidget::RequestOrPlay() {
    if (IsReadyToPlay())
        return PlayAd();
    BlockInputBriefly();
    SetState(AdVisualState::Inactive);
    // An empty answer means that the request is still out. The tap stays noted, and OnAdResponse
    // plays the ad when it comes.
    if (!_lastAdResponse)
        return;
    Dismiss();
    Request();
}

void AdsButtonWidget::PlayAd() {
    BlockInputBriefly();
    OnAdStarted.Raise();
    Ads::AdManager& ads = Ads::AdManager::Instance();
    // When Play refuses, the failure handler is called by hand, so both ways of failing end in the
    // same state and event.
    if (!ads.Play(ads.CreateRewardedAd(_adPlacement->AdPlacementID, this)))
        OnRewardedAdWatchFailure();
}

void AdsButtonWidget::OnRewardedAdWatchFailure() {
    AppLegacyLoggers::Instance().Ads.ErrorFormat(
        "Error encountered when trying to watch rewarded ad for placement {0}.", _adPlacement->AdPlacementID);
    ResetInteraction();
    SetState(AdVisualState::Failure);
    OnWatchedAdFailure.Raise();
}

// Clears the tap and the used answer first, then reports the view. A status that is neither
// Success nor Failure logs and raises nothing, and only the restart follows.
void AdsButtonWidget::OnRewardedAdClosed(Ads::RewardedAdStatus status, const std::optional<Ads::Placement>&) {
    ResetInteraction();
    _lastAdResponse.reset();
    _hasTrackExistence = false;
    if (status == Ads::RewardedAdStatus::Success) {
        AppManagers::AdPlacements().NotifyRewardedAdShown(*_adPlacement);
        // Logged before the continuation plays: a NullContinuationAd raises OnWatchedAdSuccess at
        // once, and a daily host then advances the index that LogAs reads.
        LogAs(_analyticsType, *_adPlacement, _reviveBonusItemsUnlocked,
              RewardedAdServedEvent().ConfigureGeneric(true, _screenName));
        _continuationAd->Play(_adPlacement->RviPlacementId);
    } else if (status == Ads::RewardedAdStatus::Failure) {
        LogAs(_analyticsType, *_adPlacement, _reviveBonusItemsUnlocked,
              RewardedAdServedEvent().ConfigureGeneric(false, _screenName));
        OnWatchedAdFailure.Raise();
    }
    // The handlers raised above may have destroyed the button. If it lives, Restart checks the cap
    // again, now with this view counted, and may hide it.
    if (IsAlive())
        Restart();
}

Task<> AdsButtonWidget::BlockInputBriefly() {
    // Ends the wait of an earlier block so that it cannot cut this one short: blocks begun at 0
    // and 0.6 release at 1.6, not at 1. A new source is needed too, as
    // StopDelayedBlockerDeactivation leaves the old one cancelled.
    std::exchange(_blockerRelease, {}).Cancel();
    _isBlockingInput = true;
    InteractionBlocker::SetIsBlocking(true);
    co_await Delay(DelayDismissInteractionBlockerTime, _blockerRelease.Token());
    UnblockInput();
}

// The blocker is shared with navigation, so the button lowers only what it has raised.
void AdsButtonWidget::UnblockInput() {
    StopDelayedBlockerDeactivation();
    if (std::exchange(_isBlockingInput, false))
        InteractionBlocker::SetIsBlocking(false);
}

VORN_ENUM(AdsButtonAnalyticsType, Default, DailyVideo, Revive);

VORN_REFLECT(AdsButtonWidget, VORNButton) {
    FIELDS(_visualsRoot, _enabledState, _disabledState, _failureState, _analyticsType);
}

} // namespace VORN::Tarnox
