// The run's bookkeeping: what the run's channels tell of pickups, revives and deaths goes to the wallet, the
// profile and the meta game. It lives in the main scene.

#include "content/device/AppLifeCycle.h"
#include "content/device/AppNetwork.h"
#include "content/gamedata/GameDataManager.h"
#include "core/Reflect.h"
#include "engine/scene/Scene.h"
#include "foundation/signals/EventChannel.h"
#include "foundation/signals/EventChannelInt.h"
#include "foundation/signals/EventVariable.h"
#include "foundation/signals/IntVariable.h"
#include "meta/ads/AdPlacementsManager.h"
#include "meta/crew/BoardsManager.h"
#include "meta/events/hunts/CharacterHuntManager.h"
#include "meta/events/hunts/WordHuntManager.h"
#include "meta/events/season/SeasonHuntManager.h"
#include "meta/rewards/RewardViewSystem.h"
#include "profile/ProfileManager.h"
#include "records/AppCore.h"
#include "records/AppManagers.h"
#include "records/channels/LegacyEventLibrary.h"
#include "records/economy/WalletModel.h"
#include "records/events/ActiveMissionsSnapshot.h"
#include "records/events/MissionsModel.h"
#include "records/profile/UserStatsModel.h"
#include "records/run/RunConfigurationData.h"
#include "runner/analytics/AnalyticsHelper.h"
#include "runner/character/MainCharacterSystem.h"
#include "runner/flow/screens/UIViewController.h"
#include "runner/powers/boards/HoverboardSystem.h"
#include "runner/powers/revive/ReviveSystem.h"
#include "runner/powers/revive/RunReviveStateInfo.h"
#include "runner/session/CoreRunnerManager.h"
#include "runner/session/RunSessionData.h"
#include "services/ads/AdManager.h"
#include "ui/UIManager.h"
#include "ui/navigation/ViewConfigIds.h"

namespace VORN::Tarnox {

/// A shared variable that shows an amount in the wallet.
struct CurrencyVariableMapping {
    // With no type set the mapping stands for None.
    CurrencyType Type = CurrencyType::None;
    Ref<IntVariable> CurrencyVariable;
};

/// Opens the run in the meta game, books every pickup of the run (coins, keys, boxes, tokens and letters), and
/// decides what follows a death. Listens while it is enabled, so that a disable and an enable lose nothing.
class GameStateEventController final : public Component {
public:
    // A set completed during a run shows nothing from here, and neither does a set without a
    // reward.
    void HandleOnMissionSetCompleted(const ActiveMissionsSnapshot& missionSet) {
        if (missionSet.Reward && !AppManagers::CoreRunner().IsInActiveRun)
            StartRoutine(ShowReward(missionSet.Reward));
    }

private:
    // Systems are looked up before the listeners are added, and the profile comes last. Whatever
    // is added here has its counterpart in OnDisable, so a new listener needs a removal there too.
    void OnEnable() override {
        LookUpSystems();
        // Skips a channel that is not assigned and records the others in `_channels`, which is the
        // list that OnDisable works through. Channels added past this helper must be removed by
        // hand.
        const auto listen = [this](const Ref<EventChannel>& channel, auto handler) {
            if (channel)
                _channels.emplace_back(channel)->AddListener(this, handler);
        };
        listen(_seasonTokenPickedUp, [] { AppManagers::SeasonHunt().SeasonTokenPickedUp(); });
        listen(_wordHuntLetterPickedUp, [] { AppManagers::WordHunt().WordHuntLetterPickedUp(); });
        listen(_characterLetterPickedUp, [] { AppManagers::CharacterHunt().CharacterHuntLetterPickedUp(); });
        listen(_keyPickedUp, [] { Session().AddKeys(1); });
        listen(_mysterBoxPickedUp, [] { Session().AddLootbox("mystery_box", 1); });
        listen(_superMysterBoxPickedUp, [] { Session().AddLootbox("super_mystery_box", 0); });
        listen(_playerDiedEvent, &GameStateEventController::HandlePlayerDied);
        listen(_playerStartedRun, &GameStateEventController::HandleRunStarted);
        // This channel carries a number and has another type than those in `_channels`, so it is
        // added and removed separately.
        if (_coinsCollected)
            _coinsCollected->AddListener(this, [](int coins) { Session().AddCoins(static_cast<float>(coins)); });

        ProfileManager& profiles = AppManagers::Profiles();
        profiles.OnProfileLoaded.Add(this, &GameStateEventController::HandleProfileLoaded);
        profiles.OnProfileMerged.Add(this, [this](ProfileModel&) { RefreshAllCurrency(); });
        // The system is read when a board changes, not captured now, so one that is found as late
        // as Start is still refreshed.
        const auto refreshBoard = [this](const Shared<AvailableBoard>&) {
            if (_hoverboardSystem)
                _hoverboardSystem->RefreshSelectedBoard();
        };
        AppManagers::Boards().OnSelectedBoardChanged.Add(this, refreshBoard);
        AppManagers::Boards().OnBoardUpgradeStateChanged.Add(this, refreshBoard);
        // A profile that was loaded before this was enabled has already had its event, so it is
        // handled here directly.
        if (const Shared<ProfileModel> profile = profiles.Current)
            HandleProfileLoaded(*profile);
    }

    /// The systems are there by the first frame at the latest.
    void Start() override { LookUpSystems(); }

    void LookUpSystems() {
        const Ref<SystemProvider> systems = SystemProvider::Instance();
        // Without a provider the references keep what they had, and the call from Start tries
        // again.
        if (!systems)
            return;
        _hoverboardSystem = systems->GetSystem<HoverboardSystem>();
        _reviveSystem = systems->GetSystem<ReviveSystem>();
        _runStats = systems->GetSystem<AnalyticsHelper>();
        _rewardViewSystem = systems->GetSystem<RewardViewSystem>();
    }

    void OnDisable() override {
        // Taking the list out leaves `_channels` empty, so the next enable does not add to old
        // entries.
        for (const Ref<EventChannel>& channel : std::exchange(_channels, {}))
            if (channel)
                channel->RemoveListeners(this);
        if (_coinsCollected)
            _coinsCollected->OnTriggered.RemoveAll(this);
        ProfileManager& profiles = AppManagers::Profiles();
        profiles.OnProfileLoaded.RemoveAll(this);
        profiles.OnProfileMerged.RemoveAll(this);
        AppManagers::Boards().OnSelectedBoardChanged.RemoveAll(this);
        AppManagers::Boards().OnBoardUpgradeStateChanged.RemoveAll(this);
        // The wallet belongs to the profile, so its listener is removed through the current one,
        // if there is one.
        if (profiles.Current)
            profiles.Current->Wallet->OnCurrencyUpdated.RemoveAll(this);
    }

    // Fetched anew at each use, so that no handler holds on to a session reference.
    static RunSessionData& Session() { return AppManagers::CoreRunner().RunSessionData; }

    // Listens for later changes and then copies the present amounts, since the variables would
    // otherwise keep their old values until the next change of each currency.
    void HandleProfileLoaded(ProfileModel& profile) {
        profile.Wallet->OnCurrencyUpdated.Add(this, &GameStateEventController::HandleCurrencyUpdated);
        RefreshAllCurrency();
    }

    // Needs a current profile; both callers run once one has been loaded or merged. Mappings
    // without a variable are skipped.
    void RefreshAllCurrency() {
        for (const auto& [type, variable] : _currencyVariables) {
            if (variable)
                variable->SetValue(AppManagers::Profiles().Current->Wallet->GetCurrency(type));
        }
    }

    // Writes the new total and not the delta, so a missed update cannot add up to a lasting error.
    void HandleCurrencyUpdated(const Currency& currency, int delta, RewardOrigin origin) {
        // The search stops at the first mapping of the type. Give each currency one mapping: a
        // second would be set by RefreshAllCurrency but not follow single changes.
        const auto mapping =
            std::ranges::find(_currencyVariables, currency.CurrencyType, &CurrencyVariableMapping::Type);
        if (mapping != _currencyVariables.end() && mapping->CurrencyVariable)
            mapping->CurrencyVariable->SetValue(currency.Value);
    }

    // The run is started first, and the calls after it adjust what is shown for it.
    void HandleRunStarted() {
        AppManagers::CoreRunner().StartRun();
        AppManagers::CoreRunner().SetRunScoringShown(false);
        AppManagers::AdPlacements().ResetSessionVisualization(AdPlacementsManager::DailyVideoEndRunId);
    }

    // Pauses the run, works out which kinds of revive are open, and then starts one of two
    // routines: the offer, or the end of the run.
    void HandlePlayerDied() {
        AppManagers::CoreRunner().Pause();
        ReviveSystem& revives = *_reviveSystem;
        const ReviveCostsData& costs = *GameDataManager::Instance().RunConfiguration()->ReviveCosts;
        const int runNumber = AppManagers::Profiles().Current->Stats->CurrentRun();

        const auto offer = New<RunReviveStateInfo>();
        // The price follows from how long this run has lasted.
        offer->KeyCost = revives.GetReviveCost(_runStats->Stats.CurrentRunStats.RunTime);
        // Both limits are inclusive. With a cap of 8 and a first allowed run of 3, a cost of 8 in
        // run 3 is offered, while a cost of 9, or the same cost in run 2, is not. The player's own
        // keys play no part in this test; they are only passed along in the offer.
        offer->ReviveForKeys = offer->KeyCost <= costs.KeyCostCap && runNumber >= costs.FirstAllowedRunForKeysRevive;
        // Three conditions must hold together: a network, enough runs, and a placement that has
        // not reached its cap.
        offer->ReviveForAds = AppCore::Network().IsAvailable() && runNumber >= costs.FirstAllowedRunForAdsRevive &&
                              !AppManagers::AdPlacements().IsRewardedAdCapped(AdPlacementOptionsId::ReviveWithAdsID);
        // Leaves before a hint is selected or a bonus created, as those belong to an offer that
        // will be shown.
        if (!offer->ReviveForKeys && !offer->ReviveForAds) {
            StartRoutine(EndRunWithoutRevive());
            return;
        }
        revives.SelectReviveHint();
        offer->Bonus = revives.CreateActiveBonus();
        offer->CurrentKeys = AppManagers::CoreRunner().GetAvailableKeysForUse();
        StartRoutine(OfferRevive(offer));
    }

    // The offer is taken by value because the routine outlives HandlePlayerDied; the shared
    // pointer keeps it alive over the wait.
    Routine OfferRevive(Shared<RunReviveStateInfo> offer) {
        // The empty view is queued at once and stands in until the offer's own view follows after
        // the delay.
        UIManager::Navigation().QueueNavigation(ViewConfigIds::UiEmptyView);
        co_await WaitRealSeconds{_reviveEndScreenDelay};
        // The run may have ended during the wait, and then no offer may appear.
        if (AppManagers::CoreRunner().IsInActiveRun)
            UIManager::Navigation().QueueNavigation(offer->HasMultipleRewards() ? ViewConfigIds::UiRunReviveMultipleView
                                                                                : ViewConfigIds::UiRunReviveView,
                                                    offer);
    }

    Routine EndRunWithoutRevive() {
        // Real seconds do not depend on the game's time scale, so a slowed or stopped game does
        // not stretch the wait.
        co_await WaitRealSeconds{_noReviveEndScreenDelay};
        _reviveCancelledEvent->Raise();
    }

    // Holds the shared reward across the frame that it waits for, then hands it to the reward
    // views.
    Routine ShowReward(Shared<RewardItemData> reward) {
        co_await NextFrame{};
        _rewardViewSystem->QueueRewardView(*reward, RewardPlacement::Default);
    }

    VORN_REFLECTED;
    Ref<EventChannel> _playerStartedRun;
    Ref<EventChannel> _wordHuntLetterPickedUp;
    Ref<EventChannel> _characterLetterPickedUp;
    Ref<EventChannel> _playerDiedEvent;
    // The one channel here that this class raises and does not listen to.
    Ref<EventChannel> _reviveCancelledEvent;
    Ref<EventChannel> _keyPickedUp;
    Ref<EventChannel> _seasonTokenPickedUp;
    Ref<EventChannel> _mysterBoxPickedUp;
    Ref<EventChannel> _superMysterBoxPickedUp;
    Ref<EventChannelInt> _coinsCollected; ///< Raised with the coins that a pickup is worth.
    // Searched from the front, so the order matters if a type occurs twice.
    std::vector<CurrencyVariableMapping> _currencyVariables;
    float _noReviveEndScreenDelay = 2; ///< Real seconds from a death to the end screen,
    float _reviveEndScreenDelay = 1;   ///< and to the offer of a revive.

    // Looked up when enabled, and again on the first frame.
    Ref<HoverboardSystem> _hoverboardSystem;
    Ref<ReviveSystem> _reviveSystem;
    Ref<AnalyticsHelper> _runStats;
    Ref<RewardViewSystem> _rewardViewSystem;
    std::vector<Ref<EventChannel>> _channels; ///< Those that are listened to.
};

VORN_REFLECT(CurrencyVariableMapping) {
    FIELDS(Type, CurrencyVariable);
}
VORN_REFLECT(GameStateEventController, Component) {
    // The looked up systems and `_channels` are left out because they are filled while running.
    FIELDS(_playerStartedRun, _wordHuntLetterPickedUp, _characterLetterPickedUp, _playerDiedEvent,
           _reviveCancelledEvent, _keyPickedUp, _seasonTokenPickedUp, _mysterBoxPickedUp, _superMysterBoxPickedUp,
           _coinsCollected, _currencyVariables, _noReviveEndScreenDelay, _reviveEndScreenDelay);
}

} // namespace VORN::Tarnox
