#pragma once

#include "services/ads/library/AdRequestManager.h"
#include "services/ads/library/AdResponse.h"
#include "services/ads/library/IRewardedAdListener.h"
#include "ui/widgets/VORNButton.h"

namespace VORN::Tarnox {

class IContinuationAd;
struct AdPlacementData;

enum class AdVisualState { Active, Inactive, Failure, Hidden };
/// How the button's analytics events name the placement.
enum class AdsButtonAnalyticsType { Default, DailyVideo, Revive };

/// The one button that offers a rewarded video; its template is "ui_ads_button". Bound to a placement, it requests an
/// ad, plays it on a tap and counts the view. It pays nothing itself: its host does, in `OnWatchedAdSuccess`.
class AdsButtonWidget : public VORNButton, public Ads::IRewardedAdListener {
public:
    /// Binds and restarts it. A capped or null placement hides it.
    void Initialize(Shared<AdPlacementData> placement, Ads::RequestType requestType);
    void Hide() { SetState(AdVisualState::Hidden); }
    void SetState(AdVisualState state);
    bool IsReadyToPlay() const { return _lastAdResponse == Ads::ResponseStatus::Success; }
    void FakeClick() { Clicked(); }
    /// Cancels the outstanding request and forgets its answer.
    void Dismiss();
    /// Forgets a pending tap and lets input through again.
    void ResetInteraction();
    void StopDelayedBlockerDeactivation() const { _blockerRelease.Cancel(); }
    /// What a revive button's analytics events count: the bonus items that earlier videos of this revive unlocked.
    /// Its host, the revive screen, sets it on `OnAdRequestedManually`, which comes before the tap is logged; the
    /// video that the tap plays is logged with the same count.
    void SetReviveBonusItemsUnlocked(int count) { _reviveBonusItemsUnlocked = count; }

    Event<> OnWatchedAdSuccess; ///< The video was watched to its end, and what follows it is over.
    Event<> OnWatchedAdFailure; ///< It could not play, or was closed early.
    Event<> OnAdStarted;
    Event<> OnAdAvailable;
    Event<> OnAdRequestFailure;
    Event<> OnAdRequestedManually; ///< The player tapped.
    Event<AdVisualState> OnStateChanged;

protected:
    void Clicked() override;
    void OnAwake() override { _isReady = true; }
    void OnEnable() override;
    void OnDisable() override;

private:
    VORN_REFLECTED;
    static constexpr double DelayDismissInteractionBlockerTime = 1;

    void OnRewardedAdClosed(Ads::RewardedAdStatus status, const std::optional<Ads::Placement>&) override;
    void OnRewardedAdWatchFailure() override;

    void Restart();
    void PrepareContinuation();
    void Request();
    void OnAdResponse(const Ads::AdResponse& response);
    void RequestOrPlay();
    void PlayAd();
    Task<> BlockInputBriefly();
    void UnblockInput();

    Ref<SceneObject> _visualsRoot; ///< May be unset. Its children are hidden at every change of state.
    Ref<SceneObject> _enabledState;
    Ref<SceneObject> _disabledState;
    Ref<SceneObject> _failureState;
    AdsButtonAnalyticsType _analyticsType = AdsButtonAnalyticsType::Default;

    Shared<AdPlacementData> _adPlacement;
    Ads::RequestType _requestType = Ads::RequestType::Single;
    Shared<IContinuationAd> _continuationAd;
    std::string _screenName;
    int _reviveBonusItemsUnlocked = 0;
    CancellationSource _tokenSource;
    CancellationSource _blockerRelease;
    std::optional<Ads::ResponseStatus> _lastAdResponse; ///< Empty while a request is outstanding.
    bool _hasRequestedToWatch = false;                  ///< Play as soon as there is an ad.
    bool _hasTrackExistence = false;                    ///< The request for the next view has been counted.
    bool _isBlockingInput = false;
    bool _isReady = false;
    bool _isSettingState = false;
};

} // namespace VORN::Tarnox
