/*
 * Carries a run from start to finish and ties it to the profile, the wallets and the services.
 * StartRun pins the current profile and prepares the session data, milestones and hints; Update
 * then advances the clocks until a pause or the end. FinishRun books the results locally and hands
 * the slow reporting to PostRun, which raises OnRunEnded when it is through. Milestones from
 * several sources are brought to one scale, sorted and kept per group, and the lookups rely on
 * that order.
 */
#include "runner/session/CoreRunnerManager.h"
#include "content/gamedata/GameDataManager.h"

#include "core/EngineLog.h"
#include "meta/challenges/ChallengeManager.h"
#include "meta/challenges/TopRunManager.h"
#include "meta/economy/ShopManager.h"
#include "meta/events/season/SeasonHuntManager.h"
#include "meta/multipliers/CoreRunMultiplier.h"
#include "meta/multipliers/ScoreMultiplierManager.h"
#include "meta/social/LeaderboardsManager.h"
#include "profile/ProfileManager.h"
#include "records/AppManagers.h"
#include "records/challenges/ChallengeRunResult.h"
#include "records/crew/BoardsInventoryModel.h"
#include "records/crew/CharactersInventoryModel.h"
#include "records/economy/WalletModel.h"
#include "records/economy/WalletOnRunModel.h"
#include "records/powers/ActiveGameModifiers.h"
#include "records/powers/UpgradesModel.h"
#include "records/profile/UserStatsModel.h"
#include "records/run/RunConfigurationData.h"
#include "records/run/TutorialModel.h"
#include "runner/session/PickupDecorationManager.h"
#include "runner/session/RunHintsManager.h"
#include "runner/session/RunSessionData.h"
#include "runner/session/RunVariableMilestoneProvider.h"
#include "runner/session/TimeScaleController.h"
#include "services/accounts/backend/AppServices.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/analytics/events/FTUEStepEvent.h"

namespace VORN::Tarnox {
namespace {

// Collects milestones that have no display data or an empty group id; GetNextMilestone maps an
// empty id to the same name.
constexpr const char* DefaultMilestoneGroup = "default";

// Looks up the current profile at each call, unlike _profile, which stays the one the run started
// with.
WalletModel& Wallet() {
    return *AppManagers::Profiles().Current->Wallet;
}

/// Score milestones first, then the nearest.
auto MilestoneOrder(const Shared<Milestone>& milestone) {
    // False sorts before true, so a score milestone at 5000 comes before a coin milestone
    // converted to 2400. Equal targets go by the lower priority number.
    return std::tuple(milestone->MilestoneType != MilestoneType::ScoreMilestone, milestone->ConvertedTarget,
                      milestone->Priority);
}

ChallengeRunResult ChallengeResultOf(const RunSessionData& run) {
    ChallengeRunResult result;
    result.Score = run.EndScore();
    // Without end-game points the two partial scores keep their defaults.
    if (run.EndGamePoints) {
        result.ScoreOnBoard = run.EndGamePoints->OnBoard.Value();
        result.ScoreRunning = run.EndGamePoints->OnRunning.Value();
    }
    result.Coins = run.Coins.Current.Value();
    result.CoinsOnBoard = run.Coins.OnBoard.Value();
    result.CoinsRunning = run.Coins.OnRunning.Value();
    result.CharacterId = run.CharacterInRun.Character;
    result.BoardId = run.HoverboardInRun;
    result.Multiplier = run.MultiplierUsed;
    return result;
}

std::vector<RunHint> CollectHints() {
    std::vector<RunHint> hints;
    AppManagers::Challenges().GetRunHints(hints);
    // Lower numbers come first, and hints of equal priority stay in the order they were given.
    std::ranges::stable_sort(hints, {}, &RunHint::Priority);
    return hints;
}

/// One service's failure does not keep the run from the others.
Task<> Attempt(std::function<Task<>()> step) {
    try {
        co_await step();
    } catch (const std::exception& error) {
        EngineLog::Error(std::string("Reporting the run failed: ") + error.what());
    }
}

} // namespace

CoreRunnerManager::CoreRunnerManager() : RunHints(New<RunHintsManager>()) {
    RunMultiplier = New<CoreRunMultiplier>();
}

void CoreRunnerManager::Initialize() {
    AppManagers::Profiles().OnProfileLoaded.Add(this, &CoreRunnerManager::HandleProfileLoaded);
    AppManagers::Profiles().OnProfileMerged.Add(this, [this](ProfileModel&) { RefreshModifiers(); });
}

// From here on, changes to the loaded profile's upgrades refill the modifiers as well.
void CoreRunnerManager::HandleProfileLoaded(ProfileModel& profile) {
    RefreshModifiers();
    profile.Upgrades->OnUpgradesChanged.Add(this, &CoreRunnerManager::RefreshModifiers);
}

void CoreRunnerManager::RefreshModifiers() {
    ActiveModifiers->FillWith(AppManagers::Profiles().Current->Upgrades->ActiveModifiers);
}

// A pause stops the run's time, the time scaling and the performance tracking together, since all
// of them are advanced below this check.
void CoreRunnerManager::Update(float deltaTime) {
    if (!IsInActiveRun || IsRunPaused)
        return;
    _profile->Stats->TotalTimeInRuns += deltaTime;
    OnRunTimePassed.Raise(deltaTime);
    TimeScaleController::Update(deltaTime);
    PerformanceTracker.Update(deltaTime);
}

// The order matters: the profile is pinned before its character and board are read, and
// BuildMilestones takes the session's current points before Initialize is called. OnRunStarted
// comes last so that its listeners find the run fully set up.
void CoreRunnerManager::StartRun() {
    IsInActiveRun = true;
    IsRunPaused = false;
    PerformanceTracker.Start();
    _profile = AppManagers::Profiles().Current;
    RunSessionData.CharacterInRun = _profile->Characters->SelectedCharacter;
    RunSessionData.HoverboardInRun = _profile->Boards->SelectedBoard;
    BuildMilestones();
    RunSessionData.Initialize();
    RunHints->Initialize(CollectHints());
    RefreshModifiers();
    // Stays off until FinishRun turns it on again.
    AppManagers::Profiles().EnableRemoteSave(false);
    AppManagers::SeasonHunt().TakeProgressSnapshot();
    AppManagers::Challenges().TakeProgressSnapshot();
    AppManagers::PickupDecorations().UpdateDecorations();
    OnRunStarted.Raise();
}

void CoreRunnerManager::Pause() {
    IsRunPaused = true;
    RunSessionData.PausedRunOnce = true;
    // Before the first StartRun there is no pinned profile, so the copying is skipped. Otherwise
    // coins and keys go into the on-run wallet ahead of the save point, so that they are in the
    // profile by then.
    if (_profile) {
        _profile->WalletOnRun->SetCoins(RunSessionData.TotalCoins());
        _profile->WalletOnRun->SetKeys(RunSessionData.AvailableKeysForUse);
    }
    AppManagers::Profiles().ExecuteRemoteSavePoint();
}

// Needs a preceding StartRun, because it uses _profile unchecked.
void CoreRunnerManager::FinishRun() {
    PerformanceTracker.Stop();
    CleanUpMilestones();
    AppManagers::Profiles().EnableRemoteSave(true);
    RefreshModifiers();
    _activeHoverboards.clear();
    _profile->ConsumeExpirable();

    UserStatsModel& stats = *_profile->Stats;
    const int endScore = RunSessionData.EndScore();
    // Must come before SetHighscore, as it looks for a highscore of still 0. A first result of
    // 1200 logs the step; the next run finds 1200 and does not.
    if (endScore > 0 && stats.Highscore == 0)
        AppManagers::Analytics().LogEvent(FTUEStepEvent().Configure(FTUEStep::FirstHighScore));
    stats.MarkAsDirty();
    // Runs before the tutorial is completed do not raise the total, though their score can still
    // become the highscore.
    if (_profile->Tutorial->RunTutorialCompleted)
        stats.AddTotalRuns(1);
    stats.SetHighscore(endScore);

    IsInActiveRun = IsRunPaused = RunSessionData.PausedRunOnce = false;
    // The end screen, which opens next, shows the challenges with this run counted: they count it now, and only
    // the sending waits for the services.
    std::vector<IChallengeProgressProvider*> changedChallenges;
    // If counting throws, the list stays empty and the other reports go out all the same.
    try {
        const ChallengeRunResult result = ChallengeResultOf(RunSessionData);
        AppManagers::Challenges().SetCurrentChallengeFinish(result);
        changedChallenges = AppManagers::Challenges().ProgressTracker.CountRun(result);
    } catch (const std::exception& error) {
        EngineLog::Error(std::string("Counting the run for the challenges failed: ") + error.what());
    }
    // The task is not awaited, so FinishRun can return while the reports are still under way;
    // OnRunEnded marks their end.
    PostRun(std::move(changedChallenges));
}

// Takes the list by value so that it survives the suspensions, which also keeps the reference
// captured below valid. The steps run one after another, and a failed one is logged before the
// next begins.
Task<> CoreRunnerManager::PostRun(std::vector<IChallengeProgressProvider*> changedChallenges) {
    co_await Attempt([] { return AppManagers::Leaderboards().RefreshLeaderboards(); });
    co_await Attempt(
        [&] { return AppManagers::Challenges().ProgressTracker.SubmitChangedProgress(std::move(changedChallenges)); });
    try {
        PostMetricsRequest metrics;
        // FinishRun has already updated the stats, so these figures include the run just ended.
        metrics.AddMetric(Metric::Highscore, _profile->Stats->Highscore);
        metrics.AddMetric(Metric::NumOfRuns, _profile->Stats->TotalRuns);
        co_await AppServices::Instance().Friends.PostMetrics(metrics);
    } catch (const std::exception& error) {
        EngineLog::Error(std::string("Reporting the run failed: ") + error.what());
    }
    OnRunEnded.Raise();
}

// Clears the copy that Pause made before the run's coins, keys and lootboxes move to the lasting
// wallet, so the same coins are not held twice.
void CoreRunnerManager::TransferRunWallet() {
    _profile->WalletOnRun->Reset();
    Wallet().TransferFrom(RunSessionData.TotalCoins(), RunSessionData.AvailableKeysForUse, RunSessionData.LootboxQueue);
}

void CoreRunnerManager::CancelRun() {
    // Goes through the current profile, so it works even if StartRun has not pinned one.
    AppManagers::Profiles().Current->ConsumeExpirable();
    PerformanceTracker.Stop();
}

void CoreRunnerManager::SetRunScoringShown(bool shown) {
    // Raises the event on a real change; setting the same value again is silent.
    if (std::exchange(_runScoringShown, shown) != shown)
        OnScoringShownUpdated.Raise(shown);
}

bool CoreRunnerManager::IsBoosterAllowed(CurrencyType boosterType) const {
    return Wallet().CurrencyAllowedInRun.ValueOr(boosterType);
}

// The price is one unit of the booster's own currency. The booster is marked as allowed within the
// payment's act, and any status but Success returns false.
bool CoreRunnerManager::ConsumeBooster(CurrencyType boosterType, ShortfallOffer shortfall) {
    const PurchaseEventData paid =
        AppManagers::Shop().Pay({.Price = {boosterType, 1},
                                 .Origin = RewardOrigin::Run,
                                 .Act = [boosterType] { Wallet().MarkCurrencyAsAllowedInRun(boosterType); },
                                 .Shortfall = std::move(shortfall)});
    return paid.Status == PurchaseStatus::Success;
}

int CoreRunnerManager::GetAvailableKeysForUse() const {
    return RunSessionData.AvailableKeysForUse + Wallet().GetCurrency(CurrencyType::Keys);
}

// Uses up the run's own keys before the wallet's: for 4 keys with 1 in the run, the wallet pays 3;
// with 6 in the run, it pays nothing. The empty price still goes through Pay, so the act is
// carried out in the same way. A negative run count is treated as 0 and does not raise the price.
PurchaseEventData CoreRunnerManager::ConsumeKeys(int keys, std::function<void()> act, ShortfallOffer shortfall) {
    const int fromWallet = std::max(keys - std::max(RunSessionData.AvailableKeysForUse, 0), 0);
    return AppManagers::Shop().Pay({.Price = fromWallet > 0 ? Currency{CurrencyType::Keys, fromWallet} : Currency{},
                                    .Act =
                                        [&] {
                                            RunSessionData.ConsumeKeysAndGetRemaining(keys);
                                            if (act)
                                                act();
                                        },
                                    .Shortfall = std::move(shortfall)});
}

// Counts the player as on board while at least one effect is active. If two overlap and one ends,
// nothing is raised; the event comes when the last one ends. Erasing first keeps an effect that is
// activated twice from being listed twice.
void CoreRunnerManager::ActivateHoverboard(const Trackable* effect, bool active) {
    std::erase(_activeHoverboards, effect);
    if (active)
        _activeHoverboards.push_back(effect);
    const bool isOnBoard = !_activeHoverboards.empty();
    const bool wasOnBoard = RunSessionData.HoverboardActive;
    RunSessionData.SetHoverboardActive(isOnBoard);
    if (isOnBoard != wasOnBoard)
        OnHoverboardActivated.Raise(isOnBoard);
}

// Gathers the milestones, converts their targets, sorts them and starts a provider for each. The
// old providers go first, because the group lists outlive a run.
void CoreRunnerManager::BuildMilestones() {
    CleanUpMilestones();
    const int previousScore = RunSessionData.Points.Current.Value();
    Milestones milestones;
    AppManagers::TopRun().GetRunMilestone(milestones, previousScore);
    AppManagers::Leaderboards().GetRunMilestones(milestones, previousScore);
    AppManagers::Challenges().GetRunMilestones(milestones);
    const Shared<RunConfigurationData> configuration = GameDataManager::Instance().RunConfiguration();
    // Without a configuration a coin counts as 1 point. At 2 points per coin and a base multiplier
    // of 12 the rate is 24, so a target of 100 coins ranks as 2400 points.
    const float pointsPerCoin = configuration ? configuration->GetConvertionRateToPoints(CurrencyType::Coins) : 1;
    const float coinRate = pointsPerCoin * static_cast<float>(AppManagers::ScoreMultiplier().BaseMultiplierSum());
    for (const Shared<Milestone>& milestone : milestones) {
        // Coins count as the points that the run configuration rates them at, so that both kinds share one order.
        milestone->ConvertionRate = milestone->SuccessParameter == ChallengeSuccessParameter::Coins ? coinRate : 1.0f;
        milestone->ConvertedTarget =
            static_cast<int64_t>(static_cast<float>(milestone->Target) * milestone->ConvertionRate);
    }
    // Sorting before the split gives each group its own sorted list, whose front GetNextMilestone
    // can take as the next one.
    std::ranges::stable_sort(milestones, {}, MilestoneOrder);

    for (const Shared<Milestone>& milestone : milestones) {
        const Shared<MilestoneProvider> provider = MilestoneProviderFactory::GetProvider(milestone, RunSessionData);
        provider->StartListening();
        provider->OnMilestoneReached.Add(this,
                                         [this](Shared<Milestone> reached) { OnMilestoneCompleted.Raise(reached); });
        const std::string groupId = milestone->DisplayData ? milestone->DisplayData->GroupId : std::string();
        _milestones[groupId.empty() ? DefaultMilestoneGroup : groupId].push_back(provider);
    }
}

void CoreRunnerManager::CleanUpMilestones() {
    for (auto& [groupId, providers] : _milestones) {
        // Empties the group before its providers are stopped, so a lookup made in the meantime
        // finds no old ones. The group's key stays with an empty list, which the lookups accept.
        for (const Shared<MilestoneProvider>& provider : std::exchange(providers, {})) {
            provider->StopListening();
            provider->OnMilestoneReached.RemoveAll(this);
        }
    }
}

// Compares the next milestone of each group by converted target alone, so the precedence of score
// milestones holds within a group but not between groups. On a tie the group visited first wins.
// The call in the loop shortens the groups' lists but leaves the map's keys alone.
Shared<MilestoneProvider> CoreRunnerManager::GetNextMilestone() {
    Shared<MilestoneProvider> nearest;
    for (const auto& [groupId, providers] : _milestones) {
        const Shared<MilestoneProvider> next = GetNextMilestone(groupId);
        if (next && (!nearest || next->data->ConvertedTarget < nearest->data->ConvertedTarget))
            nearest = next;
    }
    return nearest;
}

Shared<MilestoneProvider> CoreRunnerManager::GetNextMilestone(const std::string& groupId) {
    auto* providers = _milestones.Find(groupId.empty() ? DefaultMilestoneGroup : groupId);
    if (!providers)
        return nullptr;
    // Drops the reached milestones at the front and stops at the first open one: of reached,
    // reached, open, reached, the last two remain. A reached milestone behind an open one is
    // removed once it gets to the front.
    providers->erase(providers->begin(), std::ranges::find_if_not(*providers, &MilestoneProvider::IsReached));
    return providers->empty() ? nullptr : providers->front();
}

} // namespace VORN::Tarnox
