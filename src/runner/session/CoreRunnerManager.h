#pragma once

#include "core/OrderedMap.h"
#include "core/Task.h"
#include "meta/economy/Spending.h"
#include "records/economy/Currency.h"
#include "records/run/RunStatus.h"
#include "runner/session/RunPerformanceTracker.h"
#include "runner/session/RunSessionData.h"

namespace VORN::Tarnox {

class IChallengeProgressProvider;
class MilestoneProvider;
class ProfileModel;
class RunHintsManager;
struct ReviveChoiceInfo;

/// The meta game's side of a run: opens it, keeps its takings safe while it is paused, and books its result.
/// Reached as `AppManagers::CoreRunner()`; what it shares with the folders below the run is its `RunStatus`.
class CoreRunnerManager : public RunStatus {
public:
    CoreRunnerManager();

    void Initialize();
    /// `deltaTime` is unscaled. Does nothing outside a run or while it is paused.
    void Update(float deltaTime);

    void StartRun();
    /// Also on death. Saves the run's coins and keys, so that they are paid out even if the process dies.
    void Pause();
    void Resume() { IsRunPaused = false; }
    /// Books statistics and the high score, then reports the run to the services without waiting.
    void FinishRun();
    /// Pays the run's coins, keys and boxes into the wallet.
    void TransferRunWallet();
    /// Ends a run without a result.
    void CancelRun();

    bool RunScoringShown() const { return _runScoringShown; }
    void SetRunScoringShown(bool shown);

    bool IsBoosterAllowed(CurrencyType boosterType) const;
    /// Pays one booster of that type from the wallet and lets the run use it; a short wallet opens the offer as
    /// `shortfall` says. True when paid.
    bool ConsumeBooster(CurrencyType boosterType, ShortfallOffer shortfall = {});
    /// Those picked up in this run and those in the wallet.
    int GetAvailableKeysForUse() const;
    /// Pays `keys` for `act`, the run's keys first and the rest from the wallet, or nothing when both together fall
    /// short; then the offer of the missing keys opens as `shortfall` says.
    PurchaseEventData ConsumeKeys(int keys, std::function<void()> act = {}, ShortfallOffer shortfall = {});
    void ReviveWithKeys(int cost) { OnRevivedWithKeys.Raise(cost); }
    void MakeReviveChoice(const ReviveChoiceInfo& choice, bool actualRevive) {
        OnReviveChoiceMade.Raise(choice, actualRevive);
    }
    /// The runner is on a board for as long as any effect is active.
    void ActivateHoverboard(const Trackable* effect, bool active);

    /// The nearest milestone not yet reached, of all groups or of one; empty when there is none.
    Shared<MilestoneProvider> GetNextMilestone();
    Shared<MilestoneProvider> GetNextMilestone(const std::string& groupId);

    Tarnox::RunSessionData RunSessionData;
    Shared<RunHintsManager> RunHints;
    RunPerformanceTracker PerformanceTracker;

    Event<bool> OnHoverboardActivated;
    Event<bool> OnScoringShownUpdated;
    Event<int> OnRevivedWithKeys;                     ///< With the cost.
    Event<ReviveChoiceInfo, bool> OnReviveChoiceMade; ///< With whether the runner was revived.
    Event<float> OnRunTimePassed;                     ///< Each frame of play, with its unscaled seconds.

private:
    void HandleProfileLoaded(ProfileModel& profile);
    void RefreshModifiers();
    void BuildMilestones();
    void CleanUpMilestones();
    Task<> PostRun(std::vector<IChallengeProgressProvider*> changedChallenges);

    bool _runScoringShown = false;
    Shared<ProfileModel> _profile; ///< Empty before the first run.
    std::vector<const Trackable*> _activeHoverboards;
    OrderedMap<std::string, std::vector<Shared<MilestoneProvider>>> _milestones; ///< By display group.
};

} // namespace VORN::Tarnox
