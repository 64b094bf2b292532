#pragma once

#include "foundation/signals/BoolVariable.h"
#include "foundation/signals/EventChannel.h"
#include "foundation/signals/EventChannelInt.h"
#include "records/powers/ReviveChoiceInfo.h"
#include "runner/analytics/AnalyticsHelper.h"
#include "runner/analytics/RunFinishedEvent.h"

namespace VORN::Tarnox {

class BoxOpenedEventChannel;
class ProfileModel;
enum class CurrencyType;
enum class RewardOrigin;
struct Currency;
struct ProductData;

/// Turns what happens in the game into analytics events, and feeds the run's statistics. An event that cannot be
/// filled is logged and dropped, so it never disturbs the action that it reports.
class AnalyticsEventController : public DataAsset {
public:
    /// Once, after the managers' own.
    void Initialize();

private:
    VORN_REFLECTED;

    void ListenToManagers();
    /// Tiers reached and claimed, and the elite part joined.
    void ListenToChallenges();
    void ListenToCalendars();
    static int CurrentGame();
    void ListenToRun();
    void ListenToMissions();
    /// Tiers unlocked by tokens, claimed and bought.
    void ListenToSeasonHunt();
    void OnProfileLoaded(ProfileModel& profile);
    void OnCurrencyUpdated(const Currency& currency, int delta, RewardOrigin origin);
    void OnPurchaseComplete(const Shared<ProductData>& product);
    void OnRevivedWithKeys(int cost);
    void OnReviveChoiceMade(const ReviveChoiceInfo& choiceInfo, bool actualRevive);
    void OnGameStarted();
    /// Reports the segment, unless another signal of the same end has done so.
    void HandleRunFinished(RunEndedReason reason);

    Ref<AnalyticsHelper> _helper;
    Ref<BoolVariable> _isInPlaystate;
    Ref<BoxOpenedEventChannel> _boxOpenedEvent;

    // Any of these may be unset.
    Ref<EventChannel> _gameStartedEvent;
    Ref<EventChannel> _characterStumbleEvent;
    Ref<EventChannel> _characterStumbleTwiceEvent;
    Ref<EventChannel> _characterHitEvent;
    Ref<EventChannel> _characterHitByMovingTrainEvent;
    Ref<EventChannel> _playerQuitRunEvent;
    Ref<EventChannel> _wordHuntLetterPickedUp;
    Ref<EventChannel> _hoverboardUsedEvent;
    Ref<EventChannel> _hoverboardHitEvent;
    Ref<EventChannel> _headstartsUsedEvent;
    Ref<EventChannel> _scoreBoosterUsedEvent;
    Ref<EventChannel> _tokenCollectedEvent;
    Ref<EventChannel> _keyCollectedEvent;
    Ref<EventChannel> _boxCollectedEvent;
    Ref<EventChannelInt> _coinsCollectedEvent;
};

} // namespace VORN::Tarnox
