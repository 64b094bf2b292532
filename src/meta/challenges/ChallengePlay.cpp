/*
 * Turns a finished run into challenge progress, rewards and events, and supplies milestones and
 * hints for a run. UpdateLocalChallengeProgress takes each instance through an activity test,
 * picks the run value that the challenge measures, limits it to the current stage and stores the
 * new total, after which reaching a tier's score unlocks its reward. The shared state is the
 * current challenge, which is read through CurrentChallenge so that it follows the manager's
 * stored instances. A progress snapshot has to be taken before the run is counted, since it copies
 * the scores as they stand.
 */
#include "meta/challenges/ChallengeManager.h"

#include "core/Text.h"
#include "meta/challenges/ChallengeParts.h"
#include "profile/ProfileManager.h"
#include "profile/ProfileModel.h"
#include "records/AppManagers.h"
#include "records/challenges/ChallengeGroup.h"
#include "records/challenges/ChallengeModel.h"
#include "records/challenges/ChallengeRequirements.h"
#include "records/run/RunHint.h"

#include <algorithm>

namespace VORN::Tarnox {

using ChallengeParts::GameData;
using ChallengeParts::HasUnclaimedEliteTier;

// The change event goes out for null as well, and before the model marks the challenge as
// accessed; the first-start event follows only if SetAccessed returns true.
void ChallengeManager::SetCurrentChallenge(const Instance& challenge) {
    _currentChallenge = challenge;
    OnCurrentChallengeChanged.Raise();
    if (challenge)
        if (ChallengeModel* model = Model(); model && model->SetAccessed(*challenge))
            OnChallengeStartedFirstTime.Raise(challenge);
}

// Looks the challenge up again by ID on each call, so a replaced instance is picked up and one
// that is no longer found becomes null. The result refers to the member itself, which a later call
// may change, so copy it to keep a particular instance.
const ChallengeManager::Instance& ChallengeManager::CurrentChallenge() const {
    if (_currentChallenge)
        if (Instance stored = GetChallenge(_currentChallenge->ChallengeID); stored != _currentChallenge)
            _currentChallenge = std::move(stored);
    return _currentChallenge;
}

void ChallengeManager::DisableCurrentChallenge() {
    _currentChallenge = nullptr;
    OnCurrentChallengeChanged.Raise();
}

// With no current challenge the earlier snapshot stays in place. The new one is filled completely
// before it replaces the old.
void ChallengeManager::TakeProgressSnapshot() {
    if (!CurrentChallenge())
        return;
    auto snapshot = New<ChallengeProgressSnapshot>();
    snapshot->UnclaimedReward = CurrentChallenge()->HasClaimableRewards();
    snapshot->Complete = CurrentChallenge()->IsComplete();
    snapshot->CurrentScore = CurrentChallenge()->CurrentScore;
    snapshot->PreviousTarget = CurrentChallenge()->PreviousRewardTarget();
    snapshot->NextTarget = CurrentChallenge()->NextRewardTarget();
    _snapshot = std::move(snapshot);
}

// Only a kind of item that the challenge requires goes on cooldown, and an empty ID in the run is
// passed over.
void ChallengeManager::SetCurrentChallengeFinish(const ChallengeRunResult& run) {
    ChallengeModel* model = Model();
    if (!CurrentChallenge() || !CurrentChallenge()->Requirements || !model)
        return;
    const DateTime now = Now();
    const ChallengeRequirements& requirements = *CurrentChallenge()->Requirements;
    if (requirements.HasRequiredCharacters() && !run.CharacterId.empty())
        model->PutItemOnCooldown<RequirementSelectedCharacter>(*CurrentChallenge(), run.CharacterId, now);
    if (requirements.HasRequiredHoverboards() && !run.BoardId.empty())
        model->PutItemOnCooldown<RequirementSelectedHoverboard>(*CurrentChallenge(), run.BoardId, now);
}

bool ChallengeManager::UpdateLocalChallengeProgress(const ChallengeRunResult& run) {
    bool changed = false;
    // The update stands to the left of `||`, so it runs for each instance even after one has
    // changed; the other way round, the first change would stop the rest from being counted.
    for (const Instance& instance : GetAllChallenges())
        changed = UpdateChallengeInstanceProgress(instance->ChallengeID, *instance, run) || changed;
    return changed;
}

// Returns true only if a new score was stored. The value passed on is the run's own contribution;
// UpdateChallengeInstance decides whether to add or compare it.
bool ChallengeManager::UpdateChallengeInstanceProgress(std::string_view challengeId,
                                                       ChallengeInstanceData& challengeInstance,
                                                       const ChallengeRunResult& run) {
    if (!IsChallengeActive(challengeInstance))
        return false;
    int64_t newScore = ScoreForRun(challengeInstance.SuccessParameter, run);
    if (challengeInstance.IsStagedChallenge())
        newScore = ClampStageChallenge(challengeInstance, newScore);
    return UpdateChallengeInstance(challengeInstance, challengeId, newScore);
}

bool ChallengeManager::IsChallengeActive(const ChallengeInstanceData& challengeInstance) const {
    if (!DoesPlayerQualify(challengeInstance) || !IsRunning(challengeInstance))
        return false;
    // An always-on challenge counts in ordinary runs, and also when the player travelled for it, as for the daily
    // challenge, together with the coin meter that it names: else the one that the player chose would count nothing.
    const Instance& current = CurrentChallenge();
    // Compares addresses, so a copy of the current instance does not count as current;
    // CurrentChallenge has just refreshed the pointer to the stored one.
    const bool isCurrent = current.get() == &challengeInstance;
    // If the current default challenge names "b" as its RelatedChallenge, then the default
    // challenge "B" counts too, since case is ignored, while a non-default "b" does not.
    const bool counts =
        isCurrent || (challengeInstance.Default &&
                      (!current || (current->Default && !current->RelatedChallenge.empty() &&
                                    EqualsIgnoreCase(current->RelatedChallenge, challengeInstance.ChallengeID))));
    return counts && challengeInstance.ProgressRequirementsMet();
}

int64_t ChallengeManager::ScoreForRun(ChallengeSuccessParameter successParameter, const ChallengeRunResult& run) {
    switch (successParameter) {
    case ChallengeSuccessParameter::Score: return run.Score;
    case ChallengeSuccessParameter::Coins: return run.Coins;
    case ChallengeSuccessParameter::ScoreOnBoard: return run.ScoreOnBoard;
    case ChallengeSuccessParameter::ScoreRunning: return run.ScoreRunning;
    case ChallengeSuccessParameter::CoinsOnBoard: return run.CoinsOnBoard;
    case ChallengeSuccessParameter::CoinsRunning: return run.CoinsRunning;
    }
    // Reached by a value outside the cases above; a sum challenge then sees no change.
    return 0;
}

// Keeps a run from carrying the score past the current stage, except in the last stage, which has
// no cap. With a cap of 500 and a score of 400, a run of 300 becomes 100 for Sum, because
// UpdateChallengeInstance adds it to the 400; for SingleRun a run of 700 becomes 500.
int64_t ChallengeManager::ClampStageChallenge(const ChallengeInstanceData& challengeInstance, int64_t newScore) {
    if (challengeInstance.IsLastStage())
        return newScore;
    const int64_t cap = challengeInstance.GetCurrentStageScore();
    switch (challengeInstance.SuccessBehaviour) {
    case ChallengeSuccessBehaviour::SingleRun: return std::min(newScore, cap);
    case ChallengeSuccessBehaviour::Sum:
        return challengeInstance.CurrentScore + newScore > cap ? cap - challengeInstance.CurrentScore : newScore;
    }
    return newScore;
}

bool ChallengeManager::UpdateChallengeInstance(ChallengeInstanceData& challengeInstance, std::string_view challengeId,
                                               int64_t newScore) {
    ChallengeModel* model = Model();
    if (!model)
        return false;
    // For SingleRun the total is the run itself and must beat the stored score; an equal one
    // changes nothing. For Sum, 400 plus a run of 100 gives 500, and a run of 0 returns early,
    // without events.
    int64_t total = newScore;
    switch (challengeInstance.SuccessBehaviour) {
    case ChallengeSuccessBehaviour::Sum:
        if (newScore == 0)
            return false;
        total = challengeInstance.CurrentScore + newScore;
        break;
    case ChallengeSuccessBehaviour::SingleRun:
        if (newScore <= challengeInstance.CurrentScore)
            return false;
        break;
    }
    // The score is stored before the reward events go out, so the model has been given the new
    // total by the time listeners run.
    model->SetScore(challengeInstance, total);
    UpdateRewardStates(challengeInstance, challengeId, total);
    if (const Shared<ChallengeGroup> group = GetChallengeGroup(challengeId); group && group->Me)
        group->Me->SetScore(total);
    return true;
}

void ChallengeManager::UpdateRewardStates(ChallengeInstanceData& challengeInstance, std::string_view challengeId,
                                          int64_t score) {
    ChallengeModel* model = Model();
    const Instance shared = GetChallenge(challengeId);
    for (int tierIndex = 0; model && tierIndex < std::ssize(challengeInstance.RewardTiers); ++tierIndex) {
        const Shared<RewardTierData>& tier = challengeInstance.RewardTiers[tierIndex];
        // A score equal to RequiredScore is enough. Tiers that are no longer locked are passed
        // over, so a claimed reward does not return to Unclaimed and its events are not raised
        // again.
        if (score < tier->RequiredScore || !tier->IsLocked())
            continue;
        model->SetRewardState(challengeInstance, *tier, RewardState::Unclaimed);
        OnChallengeUpdated.Raise(std::string(challengeId), RewardState::Unclaimed);
        OnChallengeRewardUnlocked.Raise(shared, tier, tierIndex);
    }
    OnUpdateChallengeNotifications.Raise();
}

void ChallengeManager::UpdateLastSeenScore(ChallengeInstanceData& challenge, int64_t score) {
    if (ChallengeModel* model = Model())
        model->UpdateLastSeenScore(challenge, score);
}

void ChallengeManager::GetRunMilestones(Milestones& list) const {
    for (const Instance& instance : GetAllChallenges())
        if (const std::optional<Milestones> milestones = GetChallengeMilestones(*instance))
            list.insert(list.end(), milestones->begin(), milestones->end());
}

// No value means that the challenge would not count in this run; an empty list means that it
// counts but has nothing left to unlock.
std::optional<Milestones>
ChallengeManager::GetChallengeMilestones(const ChallengeInstanceData& challengeInstance) const {
    if (!IsChallengeActive(challengeInstance))
        return std::nullopt;
    const Shared<ChallengeDataCollection> data = GameData();
    const Shared<ChallengeData> challenge = data ? data->GetById(challengeInstance.ChallengeID) : nullptr;
    const Shared<ChallengeUIData> ui = challenge ? challenge->UI : nullptr;
    // A copy, so that the run's looks never write into the game data.
    const auto displayFor = [&](const Shared<MilestoneDisplayData>& source, bool takeIcon) {
        auto display = New<MilestoneDisplayData>(source ? *source : MilestoneDisplayData{});
        display->SchemaType = &ChallengeColorSchemaType();
        display->SchemaId = ui ? ui->HeaderColorSchema : std::string();
        if (takeIcon)
            display->ImageId = ui ? ui->Icon : std::string();
        return display;
    };
    const auto milestoneFor = [&](int64_t target, Shared<MilestoneDisplayData> display) {
        auto milestone = New<Milestone>();
        milestone->Target = target;
        milestone->Base = challengeInstance.CurrentScore;
        milestone->ChallengeID = challengeInstance.ChallengeID;
        milestone->SuccessParameter = challengeInstance.SuccessParameter;
        milestone->SuccessBehaviour = challengeInstance.SuccessBehaviour;
        milestone->DisplayData = std::move(display);
        milestone->SetTypeFromParameter();
        return milestone;
    };
    Milestones list;
    // The tier milestones share this one display object, so a change made to it through one shows
    // in the others.
    const Shared<MilestoneDisplayData> display =
        displayFor(challenge ? challenge->MilestoneDisplayData : nullptr, true);
    for (const Shared<RewardTierData>& tier : challengeInstance.GetCurrentRewards())
        if (tier->IsLocked())
            list.push_back(milestoneFor(tier->RequiredScore, display));
    if (const Shared<EliteChallengeInstanceData>& elite = challengeInstance.EliteChallenge; elite && !elite->Unlocked) {
        const Shared<Milestone> milestone =
            milestoneFor(elite->UnlockingValue, displayFor(elite->MilestoneDisplayData, false));
        milestone->Priority = 1;
        list.push_back(milestone);
    }
    return list;
}

Shared<MilestoneDisplayData> ChallengeManager::GetMilestoneDisplayData(std::string_view challengeId) const {
    const Shared<ChallengeDataCollection> data = GameData();
    const Shared<ChallengeData> challenge = data ? data->GetById(challengeId) : nullptr;
    return challenge ? challenge->MilestoneDisplayData : nullptr;
}

// Adds at most one hint, and only for an unfinished current challenge that measures score or coins
// on the board.
void ChallengeManager::GetRunHints(std::vector<RunHint>& hints) const {
    if (!CurrentChallenge() || CurrentChallenge()->IsComplete())
        return;
    const ChallengeSuccessParameter parameter = CurrentChallenge()->SuccessParameter;
    if (parameter != ChallengeSuccessParameter::ScoreOnBoard && parameter != ChallengeSuccessParameter::CoinsOnBoard)
        return;
    const Shared<ChallengeUIData> ui = GetChallengeUIData(CurrentChallenge()->ChallengeID);
    const Shared<ChallengeDataCollection> data = GameData();
    // The challenge's own hint wins over the common one; without either, nothing is added.
    Shared<RunHint> hint = ui && ui->CustomHint ? ui->CustomHint
                           : data               ? data->Common.DefaultHints.HoverboardHint
                                                : nullptr;
    if (!hint)
        return;
    hint->Context = CurrentChallenge();
    hints.push_back(*hint);
}

} // namespace VORN::Tarnox
