/*
 * Subscribes to the managers, the run and the game's event channels, and turns their signals into
 * analytics events. Events leave by two routes, Send for those with a type of their own and
 * SendShared for the shared feature events, and one signal often uses both. Counting signals go
 * straight to the helper, whose statistics are attached to later events. The end of a run is
 * reported once for each segment: a flag on the helper holds back repeats until a new game or a
 * revive clears it.
 */
#include "runner/analytics/AnalyticsEventController.h"

#include "content/device/AppLifeCycle.h"
#include "core/EngineLog.h"
#include "core/Format.h"
#include "core/Reflect.h"
#include "foundation/common/SystemProvider.h"
#include "meta/challenges/ChallengeManager.h"
#include "meta/challenges/MilestoneProvider.h"
#include "meta/crew/BoardsManager.h"
#include "meta/crew/CharactersManager.h"
#include "meta/economy/CurrencyReceivedEvent.h"
#include "meta/economy/CurrencySpentEvent.h"
#include "meta/economy/ShopManager.h"
#include "meta/events/calendars/CalendarManager.h"
#include "meta/events/hunts/WordHuntManager.h"
#include "meta/events/missions/MissionsManager.h"
#include "meta/events/season/SeasonHuntManager.h"
#include "meta/social/PromoCodesManager.h"
#include "profile/ProfileManager.h"
#include "records/AppCore.h"
#include "records/AppManagers.h"
#include "records/economy/WalletModel.h"
#include "records/events/WordHuntModel.h"
#include "records/powers/ReviveChoiceInfo.h"
#include "records/powers/UpgradesModel.h"
#include "records/profile/IdentityModel.h"
#include "records/profile/UserStatsModel.h"
#include "records/store/BoxOpenedEventChannel.h"
#include "records/store/BoxOpenedEventData.h"
#include "runner/analytics/AnalyticsHelper.h"
#include "runner/analytics/CalendarRewardClaimedEvent.h"
#include "runner/analytics/ChallengeRewardClaimedEvent.h"
#include "runner/analytics/ChallengeRewardUnlockedEvent.h"
#include "runner/analytics/GameStartedEvent.h"
#include "runner/analytics/ReviveOfferedEvent.h"
#include "runner/analytics/SharedFeatureEvents.h"
#include "runner/powers/revive/ReviveSystem.h"
#include "runner/session/CoreRunnerManager.h"
#include "runner/session/RunSessionData.h"
#include "runner/session/RunSessionVariable.h"
#include "services/accounts/AuthManager.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/analytics/events/BoxOpenedEvent.h"
#include "services/analytics/events/MissionCompletedEvent.h"
#include "services/analytics/events/NewProfileCreatedDataEvent.h"
#include "services/analytics/events/PermanentlyUnlockedEvent.h"
#include "services/analytics/events/PromoCodeRedeemedEvent.h"
#include "services/analytics/events/SeasonHuntRewardClaimedEvent.h"
#include "services/analytics/events/SeasonHuntRewardUnlockedEvent.h"
#include "services/analytics/events/SocialProviderLinkEvent.h"
#include "services/analytics/events/WordHuntCompletedDataEvent.h"

namespace VORN::Tarnox {
namespace {

// Builds the event, fills it from the arguments and logs it; a std::exception becomes a warning.
// The arguments are evaluated by the caller before the guard is entered, so it covers Configure
// and LogEvent but not the gathering of the values. A fill that may throw while it gathers them
// goes through SendShared, whose lambda runs inside the guard.
template <class DataEvent, class... Args>
void Send(const Args&... args) {
    try {
        AppManagers::Analytics().LogEvent(DataEvent().Configure(args...));
    } catch (const std::exception& error) {
        EngineLog::Warning(fmt::format("Dropped the analytics event {}: {}", DataEvent().Name, error.what()));
    }
}

/// Fills a shared feature event (`what` names it for the log) inside the guard, as `Send` does: a fill that fails,
/// say for want of a profile or a theme, drops the event and never the action that it reports.
template <class Build>
void SendShared(std::string_view what, const Build& build) {
    try {
        AppManagers::Analytics().LogEvent(build());
    } catch (const std::exception& error) {
        EngineLog::Warning(fmt::format("Dropped the analytics event {}: {}", what, error.what()));
    }
}

// Requires a current profile with a wallet. Spending events carry this figure next to
// GetCurrencyBalance, which covers the run's own stock.
int WalletBalance(CurrencyType type) {
    return AppManagers::Profiles().Current->Wallet->GetCurrency(type);
}

/// What a run can spend: only keys count.
int GetCurrencyBalance(CurrencyType type) {
    const CoreRunnerManager& runner = AppManagers::CoreRunner();
    // With 3 keys available in an active run, Keys gives 3. Any other currency in that run, or
    // Keys outside a run, gives 0.
    return type == CurrencyType::Keys && runner.IsInActiveRun ? runner.GetAvailableKeysForUse() : 0;
}

// Serves both board signals, since the id alone decides what is reported: a default id stands for
// the board itself, and any other for an ability, sent under the id's full text.
void OnBoardAdded(const BoardUpgradeIdentifier& id, RewardOrigin origin) {
    if (id.IsDefault())
        Send<PermanentlyUnlockedEvent>(AnalyticsProductType::Board, id.Board, origin);
    else
        Send<PermanentlyUnlockedEvent>(AnalyticsProductType::BoardAbility, id.ToString(), origin);
}

// Splits characters from outfits as OnBoardAdded splits boards from abilities, and likewise serves
// two signals.
void OnCharacterAdded(const CharacterOutfitIdentifier& id, RewardOrigin origin) {
    if (id.IsDefault())
        Send<PermanentlyUnlockedEvent>(AnalyticsProductType::Character, id.Character, origin);
    else
        Send<PermanentlyUnlockedEvent>(AnalyticsProductType::Outfit, id.ToString(), origin);
}

} // namespace

void AnalyticsEventController::Initialize() {
    ListenToManagers();
    ListenToRun();
}

// Handlers that need the profile or a manager's state look it up when they fire, not here. A
// profile that loads or changes after this call is therefore the one that they report.
void AnalyticsEventController::ListenToManagers() {
    ListenToMissions();
    ListenToSeasonHunt();
    ListenToChallenges();
    ListenToCalendars();
    // The word is done in a run, whose segment the run statistics number.
    AppManagers::WordHunt().OnWordHuntCompleted.Add(this, [this] {
        const ProfileModel* profile = AppManagers::Profiles().Current.get();
        // The streak and the run count come from the profile, so a word finished without these
        // models is not reported.
        if (!profile || !profile->WordHunt || !profile->Stats)
            return;
        Send<WordHuntCompletedDataEvent>(AppManagers::WordHunt().CurrentWord(), profile->WordHunt->CurrentStreak,
                                         profile->Stats->TotalRuns, _helper ? _helper->Stats.RunNumber : 0);
    });
    AppManagers::Profiles().OnProfileLoaded.Add(this, &AnalyticsEventController::OnProfileLoaded);
    AppManagers::Profiles().OnNewProfileConfigured.Add(
        this, [](const ProfileModel& profile) { Send<NewProfileCreatedDataEvent>(profile.Identity->ProfileID); });
    AppManagers::Boards().OnBoardAdded.Add(this, &OnBoardAdded);
    AppManagers::Boards().OnBoardUpgradeAdded.Add(this, &OnBoardAdded);
    AppManagers::Characters().OnCharacterAdded.Add(this, &OnCharacterAdded);
    AppManagers::Characters().OnOutfitAdded.Add(this, &OnCharacterAdded);
    AppManagers::Shop().PurchaseComplete.Add(this, &AnalyticsEventController::OnPurchaseComplete);
    AppManagers::PromoCodes().CodeRedeemed.Add(this,
                                               [](const std::string& code) { Send<PromoCodeRedeemedEvent>(code); });

    // Makes one listener for each link status. The inner lambda keeps a copy of the pointer, not
    // of the text, so a status passed in has to outlive the listeners.
    const auto reportLink = [](const char* status) {
        return [status](const Auth::AuthProvider& provider) { Send<SocialProviderLinkEvent>(provider.ID, status); };
    };
    AuthManager& auth = AppManagers::Auth();
    auth.OnProviderConnected.Add(this, reportLink(SocialProviderLinkEvent::AccountLinkedStatusDescription));
    auth.OnProviderDisconnected.Add(this, reportLink(SocialProviderLinkEvent::AccountUnlinkedStatusDescription));
    auth.OnProviderFailed.Add(this, reportLink(SocialProviderLinkEvent::LinkFailedStatusDescription));

    CoreRunnerManager& runner = AppManagers::CoreRunner();
    runner.OnRevivedWithKeys.Add(this, &AnalyticsEventController::OnRevivedWithKeys);
    runner.OnReviveChoiceMade.Add(this, &AnalyticsEventController::OnReviveChoiceMade);
    // The time passed is added to both the segment and the whole game, so it has to be the time
    // since the last signal and not a running total.
    runner.OnRunTimePassed.Add(this, [this](float seconds) {
        if (_helper)
            _helper->AddRunTime(seconds);
    });
    // The listener keeps a reference to this variable, which has to stay in place for as long as
    // the listener is attached. The value is a running total, and the helper adds only its
    // difference from the total already counted: with 300 counted, a value of 450 adds 150 to the
    // segment and to the game.
    RunSessionVariable& points = runner.RunSessionData.Points.Current;
    points.OnChanged.Add(this, [this, &points] { _helper->HandlePointsChanged(points.Value()); });

    // Quitting the application ends a run like a crash does. HandleRunFinished sends nothing if
    // the game is not in its play state or the segment has already been reported.
    if (const Ref<AppLifeCycle> lifeCycle = AppCore::Instance().LifeCycle)
        lifeCycle->OnApplicationQuitEvent.Add(this, [this] { HandleRunFinished(RunEndedReason::Quit); });
}

void AnalyticsEventController::ListenToMissions() {
    MissionsManager& missions = AppManagers::Missions();
    missions.OnMissionPurchased.Add(this, [](const Shared<MissionEntry>& mission) {
        // The signal carries the mission but no price, so the cost is looked up as the handler
        // runs.
        const Currency cost = AppManagers::Missions().GetMissionSkipCost();
        // The product is the skipped mission itself: "<target>, <condition>,<goal>".
        const std::string product =
            fmt::format("{}, {},{}", EnumName(mission->Target), EnumName(mission->Condition), mission->Goal);
        Send<CurrencySpentEvent>(cost.CurrencyType, cost.Value, WalletBalance(cost.CurrencyType),
                                 GetCurrencyBalance(cost.CurrencyType),
                                 EnumName(AnalyticsProgressActionType::MissionSkip), product, 1);
    });
    missions.OnMissionCompleted.Add(this, [](const Shared<MissionEntry>& mission) {
        if (mission->CompletionType == MissionCompletion::Debug)
            return;
        // The index counts from 0 and the reported set from 1, so index 4 goes out as set 5. The
        // shared mission events below shift it in the same way and have to agree.
        const int set = AppManagers::Missions().CurrentMissionSetIndex() + 1;
        Send<MissionCompletedEvent>(mission->Target, mission->Condition, mission->Goal, set, mission->CompletionType);
    });
    // A second listener: the shared unlock goes out for every completion, the debug tool's included.
    missions.OnMissionCompleted.Add(this, [this](const Shared<MissionEntry>& mission) {
        const MissionsManager& manager = AppManagers::Missions();
        // SendShared calls the lambda before it returns, so capturing locals by reference is
        // enough here. The listener around it outlives this method and must not do the same with
        // this method's locals.
        SendShared("feature_rw_unlock", [&] {
            return MissionsSharedEvent::AsUnlock(*mission, manager.CurrentMissionSetIndex() + 1,
                                                 static_cast<int>(manager.ActiveMissions().size()),
                                                 _helper ? _helper->Stats.RunNumber : 0);
        });
    });
    // The claim has a signal separate from the completion, and it brings the placement, which the
    // unlock event does not have.
    missions.OnMissionCompletedClaimed.Add(
        this, [this](const Shared<MissionEntry>& mission, SharedFeaturePlacementType placement) {
            const MissionsManager& manager = AppManagers::Missions();
            SendShared("feature_rw_claim", [&] {
                return MissionsSharedEvent::AsClaim(*mission, manager.CurrentMissionSetIndex() + 1,
                                                    static_cast<int>(manager.ActiveMissions().size()), placement,
                                                    _helper ? _helper->Stats.RunNumber : 0);
            });
        });
}

void AnalyticsEventController::ListenToCalendars() {
    AppManagers::Calendars().OnRewardClaimed.Add(this, [](const CalendarInstanceData& calendar, int index,
                                                          CalendarClaimMethod method, const RewardList& rewards) {
        // A negative index marks the mega reward. Index 2 is sent as an ordinary claim of 2; for
        // -1 the calendar event still carries the -1, with the flag set, while the shared event
        // switches to a form that takes no index.
        const bool isMegaReward = index < 0;
        Send<CalendarRewardClaimedEvent>(calendar.CalendarID, index, method, rewards, isMegaReward);
        SendShared("feature_rw_claim", [&] {
            return isMegaReward ? CalendarSharedEvent::AsMegaRewardClaim(calendar, method)
                                : CalendarSharedEvent::AsClaim(calendar, method, index);
        });
    });
}

void AnalyticsEventController::ListenToSeasonHunt() {
    SeasonHuntManager& season = AppManagers::SeasonHunt();
    // What each event says of a tier: its season, how many tokens it took, its total and whether the next waits.
    struct TierFacts {
        std::string HuntId;
        int Tiers = 0;
        int Incremental = 0;
        int Total = 0;
        bool NextTimeGated = false;
    };
    // Gathers the values when a signal fires, because the current hunt can change between signals.
    // Without a hunt the id is empty and the tier count and increment are 0, but the total still
    // comes from the tier itself, so the event can be sent.
    const auto facts = [](const SeasonHuntTier& tier) {
        const SeasonHuntManager& manager = AppManagers::SeasonHunt();
        const Shared<SeasonHunt>& hunt = manager.CurrentSeasonHunt;
        return TierFacts{.HuntId = hunt ? hunt->ID() : std::string(),
                         .Tiers = hunt ? static_cast<int>(hunt->Tiers.size()) : 0,
                         .Incremental = hunt ? hunt->GetIncrementalTokensRequired(tier) : 0,
                         .Total = tier.TokensRequired(),
                         .NextTimeGated = manager.IsNextRewardTimeGated(&tier)};
    };
    // The listeners below copy this lambda and `facts`, because both are locals that end with this
    // method while the listeners stay attached.
    const auto run = [this] { return _helper ? _helper->Stats.RunNumber : 0; };
    // Tiers reached without paying arrive here, and bought ones through OnCurrentTierSkipped. Both
    // send the shared unlock, and its last argument tells them apart: false here, true there.
    season.OnSeasonHuntRewardNonPurchasedUnlocked.Add(this, [facts, run](const Shared<SeasonHuntTier>& tier) {
        if (!tier)
            return;
        const TierFacts about = facts(*tier);
        Send<SeasonHuntRewardUnlockedEvent>(CurrentGame(), run(), about.HuntId, tier->TierIndex, about.Incremental,
                                            about.Total, about.NextTimeGated, false);
        SendShared("feature_rw_unlock", [&] {
            return SeasonHuntSharedEvent::AsUnlock(about.HuntId, about.Tiers, tier->TierIndex, run(), false);
        });
    });
    season.OnSeasonHuntRewardClaimed.Add(this, [facts, run](const Shared<SeasonHuntTier>& tier) {
        if (!tier)
            return;
        const TierFacts about = facts(*tier);
        Send<SeasonHuntRewardClaimedEvent>(CurrentGame(), about.HuntId, tier->TierIndex, about.Incremental, about.Total,
                                           about.NextTimeGated, false);
        SendShared("feature_rw_claim",
                   [&] { return SeasonHuntSharedEvent::AsClaim(about.HuntId, about.Tiers, tier->TierIndex, run()); });
    });
    // One skip is both a spend and an unlock, so it sends two events. The product joins hunt and
    // tier: hunt "h7" with tier index 3 gives "h7 + Tier 3".
    season.OnCurrentTierSkipped.Add(this, [facts, run](const Shared<SeasonHuntTier>& tier, const Currency& price) {
        if (!tier)
            return;
        const TierFacts about = facts(*tier);
        Send<CurrencySpentEvent>(price.CurrencyType, price.Value, WalletBalance(price.CurrencyType),
                                 GetCurrencyBalance(price.CurrencyType),
                                 EnumName(AnalyticsProgressActionType::SeasonHuntSkip),
                                 Format("{0} + Tier {1}", about.HuntId, tier->TierIndex), 1);
        SendShared("feature_rw_unlock", [&] {
            return SeasonHuntSharedEvent::AsUnlock(about.HuntId, about.Tiers, tier->TierIndex, run(), true);
        });
    });
}

void AnalyticsEventController::ListenToRun() {
    // Ties a channel to the reason that its signal gives for the end of the run. An unset channel
    // is passed over, so that ending is simply not heard. The reason is copied into the listener,
    // since the parameter is gone by the time the signal fires.
    const auto endsRun = [this](Ref<EventChannel> channel, RunEndedReason reason) {
        if (channel)
            channel->AddListener(this, [this, reason] { HandleRunFinished(reason); });
    };
    // Attaches the helper's own method with the helper as listener, so counting bypasses this
    // controller; the helper has to be set by now. The auto parameters let the same lambda take
    // plain channels and the coin channel, whose handler also receives an amount.
    const auto counts = [this](auto channel, auto handler) {
        if (channel)
            channel->AddListener(&*_helper, handler);
    };

    if (_gameStartedEvent)
        _gameStartedEvent->AddListener(this, &AnalyticsEventController::OnGameStarted);
    // The box channel is not among those that may be unset, so it is used without a check.
    _boxOpenedEvent->AddListener(this, [](const BoxOpenedEventData& box) { Send<BoxOpenedEvent>(box.Id, box.Origin); });

    // One crash may raise more than one of these channels. The first signal to be reported gives
    // the reason, and the later ones find the segment already sent.
    endsRun(_characterStumbleTwiceEvent, RunEndedReason::Stumble);
    endsRun(_characterHitByMovingTrainEvent, RunEndedReason::Hit);
    endsRun(_characterHitEvent, RunEndedReason::Hit);
    endsRun(_playerQuitRunEvent, RunEndedReason::Leave);

    // A single stumble is only counted; it is the separate stumble-twice channel above that ends
    // the run.
    counts(_characterStumbleEvent, &AnalyticsHelper::HandleStumble);
    counts(_hoverboardUsedEvent, &AnalyticsHelper::HandleHoverboardUsed);
    counts(_hoverboardHitEvent, &AnalyticsHelper::HandleHoverboardHit);
    counts(_headstartsUsedEvent, &AnalyticsHelper::HandleHeadstartUsed);
    counts(_scoreBoosterUsedEvent, &AnalyticsHelper::HandleScoreBoosterUsed);
    counts(_tokenCollectedEvent, &AnalyticsHelper::HandleTokenCollected);
    counts(_keyCollectedEvent, &AnalyticsHelper::HandleKeyCollected);
    // Unlike the counters around it, which add 1 for each signal, this one adds the number of
    // coins that the signal carries.
    counts(_coinsCollectedEvent, &AnalyticsHelper::HandleCoinsCollected);
    counts(_boxCollectedEvent, &AnalyticsHelper::HandleBoxCollected);
    counts(_wordHuntLetterPickedUp, &AnalyticsHelper::HandleLetterCollected);
}

// The wallet and the upgrades belong to the profile, so their signals can be hooked only once it
// is loaded, and again for each further profile.
void AnalyticsEventController::OnProfileLoaded(ProfileModel& profile) {
    profile.Wallet->OnCurrencyUpdated.Add(this, &AnalyticsEventController::OnCurrencyUpdated);
    profile.Upgrades->OnPowerupLevelChanged.Add(this, [](const std::string& itemId, int, RewardOrigin origin) {
        Send<PermanentlyUnlockedEvent>(AnalyticsProductType::Upgrade, itemId, origin);
    });
}

void AnalyticsEventController::OnCurrencyUpdated(const Currency& currency, int delta, RewardOrigin origin) {
    // Only gains with a stated origin count as received. A change of +50 from a named origin is
    // sent as 50; -20 is ignored here, since spending is reported by the handlers that know what
    // was bought, and a gain of Default origin is ignored too.
    if (delta > 0 && origin != RewardOrigin::Default)
        Send<CurrencyReceivedEvent>(currency.CurrencyType, delta, origin, WalletBalance(currency.CurrencyType));
}

void AnalyticsEventController::ListenToChallenges() {
    ChallengeManager& challenges = AppManagers::Challenges();
    challenges.OnChallengeRewardUnlocked.Add(this, [this](const ChallengeManager::Instance& challenge,
                                                          const Shared<RewardTierData>& tier, int index) {
        if (!challenge || !tier)
            return;
        // Read once, so that both events for this tier carry the same run number.
        const int run = _helper->Stats.RunNumber;
        Send<ChallengeRewardUnlockedEvent>(CurrentGame(), run, *challenge, *tier, index);
        SendShared("feature_rw_unlock", [&] { return ChallengesSharedEvent::AsUnlock(*challenge, *tier, index, run); });
    });
    // Mirrors the unlock listener above, with the same checks and the same pair of events, for the
    // moment when the reward is collected.
    challenges.OnChallengeRewardCollected.Add(this, [this](const ChallengeManager::Instance& challenge,
                                                           const Shared<RewardTierData>& tier, int index) {
        if (!challenge || !tier)
            return;
        const int run = _helper->Stats.RunNumber;
        Send<ChallengeRewardClaimedEvent>(CurrentGame(), run, *challenge, *tier, index);
        SendShared("feature_rw_claim", [&] { return ChallengesSharedEvent::AsClaim(*challenge, *tier, index, run); });
    });
    // A joined elite part reports its first tier; one without tiers has nothing to report.
    challenges.OnEliteChallengeJoined.Add(this, [this](const ChallengeManager::Instance& challenge) {
        if (!challenge || !challenge->EliteChallenge || challenge->EliteChallenge->RewardTiers.empty())
            return;
        const Shared<EliteRewardTierData>& first = challenge->EliteChallenge->RewardTiers.front();
        // Joining has no event type of its own here, so only the shared one goes out.
        if (first)
            SendShared("feature_rw_unlock", [&] {
                return EliteChallengesSharedEvent::AsUnlock(*challenge, *first, _helper ? _helper->Stats.RunNumber : 0);
            });
    });
    challenges.OnSkipCooldown.Add(this, [](const std::string& itemId, const Shared<Currency>& cost) {
        // The currency and the amount both come from the cost, so a skip without one leaves no
        // spend to report.
        if (!cost)
            return;
        Send<CurrencySpentEvent>(cost->CurrencyType, cost->Value, WalletBalance(cost->CurrencyType),
                                 GetCurrencyBalance(cost->CurrencyType),
                                 EnumName(AnalyticsProgressActionType::CooldownSkip), itemId, 1);
    });
    // The opt-in hangs on the first start alone, so starting the same challenge again does not
    // repeat it.
    challenges.OnChallengeStartedFirstTime.Add(this, [](const ChallengeManager::Instance& challenge) {
        if (challenge)
            SendShared("feature_optin", [&] { return ChallengesSharedEvent::AsOptin(*challenge); });
    });
    challenges.OnEliteChallengeRewardCollected.Add(
        this, [this](const ChallengeManager::Instance& challenge, const Shared<EliteRewardTierData>& tier, int index) {
            // The event is built from the elite part as well as the tier, so a challenge without
            // that part is passed over. As with joining, only the shared event is sent.
            if (challenge && tier && challenge->EliteChallenge)
                SendShared("feature_rw_claim", [&] {
                    return EliteChallengesSharedEvent::AsClaim(*challenge, *tier, index, _helper->Stats.RunNumber);
                });
        });
}

// Gives the game's number from the profile's statistics, whereas the helper's RunNumber tells the
// segments within that game apart. Requires a current profile with statistics.
int AnalyticsEventController::CurrentGame() {
    return AppManagers::Profiles().Current->Stats->CurrentRun();
}

void AnalyticsEventController::OnPurchaseComplete(const Shared<ProductData>& product) {
    // Products without a cost and those paid for by watching an ad take no currency, so they are
    // not reported as spending.
    if (!product->Cost || product->Cost->IsAdCost())
        return;
    const CurrencyType type = product->Cost->CurrencyType;
    Send<CurrencySpentEvent>(*product, WalletBalance(type), GetCurrencyBalance(type));
}

// The signal gives only the number of keys. The currency is fixed and the spend is filed under the
// run, with "Revive" as its product.
void AnalyticsEventController::OnRevivedWithKeys(int cost) {
    constexpr CurrencyType Keys = CurrencyType::Keys;
    Send<CurrencySpentEvent>(Keys, cost, WalletBalance(Keys), GetCurrencyBalance(Keys),
                             EnumName(AnalyticsProgressActionType::Run), "Revive", 1);
}

void AnalyticsEventController::OnReviveChoiceMade(const ReviveChoiceInfo& choiceInfo, bool actualRevive) {
    // Each lookup falls back to null when the one before it found nothing. The offer is still
    // reported then, with no hint and a difference of 0.
    const Ref<SystemProvider> systems = SystemProvider::Instance();
    const Ref<ReviveSystem> revive = systems ? systems->GetSystem<ReviveSystem>() : nullptr;
    const Shared<MilestoneProvider> hint = revive ? revive->CurrentMilestoneProvider : nullptr;
    // Every revive hint is reported as the high-score kind; the milestone's own type is not sent.
    Send<ReviveOfferedEvent>(choiceInfo, AppManagers::Profiles().Current->Stats->CurrentRun(), _helper->Stats.RunNumber,
                             revive && revive->HasMilestoneHint(), ReviveHintType::HighScore,
                             hint ? hint->GetDifference() : int64_t{0});
    // This has to follow the event above, because HandleRevive starts a new segment and the offer
    // belongs to the one that just ended. An offer that was declined, or did not lead to a real
    // revive, is reported but leaves the statistics alone.
    if (actualRevive && choiceInfo.Revived)
        _helper->HandleRevive(choiceInfo.Choice);
}

void AnalyticsEventController::OnGameStarted() {
    // The reset comes first so that the event carries the new game's statistics and active
    // challenge sets, not those of the game before.
    _helper->Reset();
    Send<GameStartedEvent>(_helper->Stats);
}

// Serves each kind of ending: crashes, leaving the run and quitting the application. Speed and
// frame rate are sampled before the send, because the event is filled from these statistics.
void AnalyticsEventController::HandleRunFinished(RunEndedReason reason) {
    _helper->UpdateRunEndStats();
    // The exchange sets the flag and returns its old value in one step. A first Hit finds false
    // and is sent; a second signal finds true and is dropped. Outside the play state the exchange
    // is not reached, so such a signal does not use up the segment's one report. The flag is set
    // before sending, so a dropped event is not tried again.
    if (_isInPlaystate->Value() && !std::exchange(_helper->HasSentRunFinishedEvent, true))
        Send<RunFinishedEvent>(reason, _helper->Stats);
}

VORN_REFLECT(AnalyticsEventController, DataAsset) {
    // No method of this class assigns these references, so a new channel has to be listed here as
    // well as declared and attached in ListenToRun.
    FIELDS(_helper, _isInPlaystate, _boxOpenedEvent, _gameStartedEvent, _characterStumbleEvent,
           _characterStumbleTwiceEvent, _characterHitEvent, _characterHitByMovingTrainEvent, _playerQuitRunEvent);
    FIELDS(_wordHuntLetterPickedUp, _hoverboardUsedEvent, _hoverboardHitEvent, _headstartsUsedEvent,
           _scoreBoosterUsedEvent, _tokenCollectedEvent, _keyCollectedEvent, _boxCollectedEvent, _coinsCollectedEvent);
}

} // namespace VORN::Tarnox
