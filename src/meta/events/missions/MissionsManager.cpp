/*
 * Carries the active missions from progress through completion and claim to payout, working on the
 * `MissionsModel` that the current profile holds. During a run `OnTargetUpdate` adds progress, and
 * the end-of-run methods settle the missions that can only be judged then; both complete missions
 * through `SetMissionAsCompleted`. Completion leaves `ClaimedProgress` as it was, claiming brings
 * it level with `Progress`, and `TryUpdateMissionSet` pays and activates the next set once the
 * model reports the set completed and claimed. Listeners run in the middle of these operations and
 * may change the mission list, so loops that raise events walk a copy of it.
 */
#include "meta/events/missions/MissionsManager.h"

#include "content/gamedata/GameDataManager.h"
#include "core/EngineRandom.h"
#include "meta/ads/AdPlacementsManager.h"
#include "meta/economy/RewardsManager.h"
#include "meta/events/missions/MissionConditionHelper.h"
#include "meta/events/missions/MissionTargetHelper.h"
#include "meta/multipliers/ScoreMultiplierManager.h"
#include "profile/ProfileManager.h"
#include "profile/ProfileModel.h"
#include "records/AppCore.h"
#include "records/AppManagers.h"
#include "records/requirements/RequirementsFactory.h"
#include "records/time/AppTime.h"

#include <algorithm>

namespace VORN::Tarnox {
namespace {

constexpr const char* SkipMissionPlacement = "skipMission";

// Any difference counts: progress 30 with 20 claimed is unclaimed, 30 with 30 is not. Code that
// lowers `Progress` must therefore lower `ClaimedProgress` too, or the mission would seem to have
// something new to claim.
bool IsUnclaimed(const MissionEntry& mission) {
    return mission.ClaimedProgress != mission.Progress;
}

const std::vector<Shared<MissionEntry>>& NoMissions() {
    // Static because `ActiveMissions` returns a reference, which has to outlive the call.
    static const std::vector<Shared<MissionEntry>> none;
    return none;
}

} // namespace

void MissionsManager::Initialize() {
    // One handler serves all three events, so the profile and the game data may arrive in either
    // order: it does what it can with what is there and runs again when the other comes.
    AppManagers::Profiles().OnProfileLoaded.Add(this, &MissionsManager::InitializeMissions);
    AppManagers::Profiles().OnProfileMerged.Add(this, &MissionsManager::InitializeMissions);
    GameDataManager::Instance().OnGameDataProcessed.Add(this, &MissionsManager::InitializeMissions);
    AppManagers::ScoreMultiplier().SetMissionSource(*this);
}

void MissionsManager::InitializeMissions() {
    const auto& profile = AppManagers::Profiles().Current;
    // Without a profile the model becomes null, and the queries fall back to their empty answers
    // instead of reading the former profile.
    _missionsModel = profile ? profile->Missions : nullptr;
    if (!_missionsModel)
        return;
    // Activation goes first because it can mark missions completed, and both the ad offer and the
    // set announcement depend on that.
    ActivateMissionSet();
    RefreshAdsPlacements();
    NotifyIfSetStateUpdated();
}

Shared<MissionSetData> MissionsManager::GetMissionSet(int index) const {
    const Shared<MissionsData> data = GameDataManager::Instance().Missions();
    // Game data that is not there yet gives a quiet null; the error below is kept for data that
    // has run out of sets.
    if (!data || index < 0)
        return nullptr;
    const auto storySets = std::ssize(data->StorySets);
    if (index < storySets)
        return data->StorySets[index];
    // With 3 story sets and 2 repeatable ones, index 6 gives (6 - 3) % 2 = 1, the second
    // repeatable set, and index 7 goes back to the first.
    if (!data->RepeatableSets.empty())
        return data->RepeatableSets[(index - storySets) % std::ssize(data->RepeatableSets)];
    _logger.Error("There are no repeatable mission sets available.");
    return nullptr;
}

int MissionsManager::CurrentMissionSetIndex() const {
    return _missionsModel ? _missionsModel->CurrentMissionSet : 0;
}

Shared<RewardItemData> MissionsManager::CurrentReward() const {
    const auto set = _missionsModel ? GetMissionSet(_missionsModel->CurrentMissionSet) : nullptr;
    return set ? set->Reward : nullptr;
}

bool MissionsManager::IsActiveSetCompleted() const {
    return _missionsModel && _missionsModel->IsActiveSetCompleted();
}

bool MissionsManager::IsActiveSetCompletedAndClaimed() const {
    return _missionsModel && _missionsModel->IsActiveSetCompletedAndClaimed();
}

bool MissionsManager::IsActiveSetClaimable() const {
    return IsActiveSetCompleted() && !IsActiveSetCompletedAndClaimed();
}

bool MissionsManager::IsSetCompleted(const std::vector<Shared<MissionEntry>>& missions) {
    // An empty list counts as completed here, yet `IsSetCompletedAndClaimable` rejects it, since
    // there is no mission with anything unclaimed.
    return std::ranges::all_of(missions, [](const auto& mission) { return mission->Completed; });
}

bool MissionsManager::IsSetCompletedAndClaimable(const std::vector<Shared<MissionEntry>>& missions) {
    return IsSetCompleted(missions) &&
           std::ranges::any_of(missions, [](const auto& mission) { return IsUnclaimed(*mission); });
}

int MissionsManager::UnclaimedCompletedMissions() const {
    return static_cast<int>(std::ranges::count_if(
        ActiveMissions(), [](const auto& mission) { return mission->Completed && IsUnclaimed(*mission); }));
}

ActiveMissionsSnapshot MissionsManager::GetStateSnapshot() const {
    ActiveMissionsSnapshot snapshot{.CurrentMissionSet = CurrentMissionSetIndex(), .Reward = CurrentReward()};
    for (const auto& mission : ActiveMissions())
        snapshot.MissionEntries.push_back(mission->Clone());
    return snapshot;
}

const std::vector<Shared<MissionEntry>>& MissionsManager::ActiveMissions() const {
    return _missionsModel ? _missionsModel->ActiveMissions : NoMissions();
}

Currency MissionsManager::GetMissionSkipCost() const {
    const Shared<MissionsData> data = GameDataManager::Instance().Missions();
    if (!data)
        return {CurrencyType::Coins, 0};
    // Computed in 64 bits, so that a high set index cannot overflow before the cap applies. With a
    // minimum of 1000, an inflation of 500 and a maximum of 2500, set 2 costs 2000 and set 4 would
    // cost 3000 but is held at 2500.
    const int64_t price = int64_t{data->SkipPriceMin} + int64_t{data->SkipInflation} * CurrentMissionSetIndex();
    return {CurrencyType::Coins, static_cast<int>(std::min<int64_t>(price, data->SkipPriceMax))};
}

bool MissionsManager::IsValidWithAds(int index) const {
    // The cap is asked on each call, because an offer already stored in the model stays there
    // while the placement is capped.
    if (AppManagers::AdPlacements().IsRewardedAdCapped({SkipMissionPlacement}))
        return false;
    return _missionsModel && _missionsModel->CurrentSkipWithAdsMission == index;
}

Shared<MissionEntry> MissionsManager::IncompleteMission(int index) const {
    const auto& missions = ActiveMissions();
    if (index < 0 || index >= std::ssize(missions) || missions[index]->Completed)
        return nullptr;
    return missions[index];
}

void MissionsManager::SetMissionAsPurchased(int index) {
    if (const Shared<MissionEntry> mission = IncompleteMission(index))
        SetMissionAsCompleted(mission, MissionCompletion::Purchase);
}

void MissionsManager::SetMissionAsCompletedByAds(int index) {
    if (const Shared<MissionEntry> mission = IncompleteMission(index))
        SetMissionAsCompleted(mission, MissionCompletion::Video);
}

// Needs a loaded model and does not check whether the mission is already complete, so calling it
// twice would raise the events twice; callers filter out completed missions first.
void MissionsManager::SetMissionAsCompleted(const Shared<MissionEntry>& mission, MissionCompletion completion) {
    mission->Completed = true;
    // Trims an overshoot and fills up a skipped mission. `ClaimedProgress` is left alone: with a
    // goal of 50 and 20 claimed, the remaining 30 are still there for `TryClaimProgress`.
    mission->Progress = mission->Goal;
    mission->CompletionType = completion;
    const auto& missions = _missionsModel->ActiveMissions;
    const auto position = std::ranges::find(missions, mission) - missions.begin();
    // A mission skipped by an ad ends the offer whichever mission it was made for.
    if (position == _missionsModel->CurrentSkipWithAdsMission || completion == MissionCompletion::Video) {
        _missionsModel->CurrentSkipWithAdsMission = -1;
        _missionsModel->NotifyChanges();
    }
    // The entry is fully updated before the first listener hears of it. The mission's own events
    // come before those of the set, and the general progress event comes last.
    OnMissionCompleted.Raise(mission);
    if (completion == MissionCompletion::Purchase)
        OnMissionPurchased.Raise(mission);
    NotifyIfSetStateUpdated();
    _missionsModel->NotifyChanges();
    OnProgressUpdated.Raise();
}

bool MissionsManager::TryClaimProgress(const Shared<MissionEntry>& mission, MissionCompletion /*completion*/,
                                       SharedFeaturePlacementType placementType) {
    if (!IsUnclaimed(*mission))
        return false;
    // Set before the events, so a listener that tries to claim the same mission again gets false.
    // Partial progress can be claimed as well: 20 of 50 returns true but does not raise
    // `OnMissionCompletedClaimed`.
    mission->ClaimedProgress = mission->Progress;
    OnProgressUpdated.Raise();
    if (mission->Progress >= mission->Goal)
        OnMissionCompletedClaimed.Raise(mission, placementType);
    _missionsModel->NotifyChanges();
    return true;
}

bool MissionsManager::TryClaimSetProgress(MissionCompletion completion, SharedFeaturePlacementType placementType) {
    // Collected with `|=`, which does not short-circuit, so the remaining missions are still
    // claimed after the first success.
    bool claimed = false;
    // A copy: a listener may change the list.
    for (const Shared<MissionEntry>& mission : std::vector(ActiveMissions()))
        claimed |= TryClaimProgress(mission, completion, placementType);
    return claimed;
}

bool MissionsManager::TryUpdateMissionSet() {
    bool updated = false;
    if (_missionsModel && _missionsModel->IsActiveSetCompletedAndClaimed()) {
        // Past the last set this is null, and the finished set then stays as it is: nothing is
        // paid and the result is false.
        if (const auto set = GetMissionSet(_missionsModel->CurrentMissionSet)) {
            if (set->Reward)
                AppManagers::Rewards().AddRewardToWallet(set->Reward, RewardOrigin::Mission);
            // The set was looked up and paid before this call, because the lookup goes by the
            // model's current set index.
            _missionsModel->CompleteSet();
            ActivateMissionSet();
            updated = true;
        }
    }
    // Runs even when the set did not change, so each call is also a chance to make an ad offer
    // whose waiting time has passed.
    RefreshAdsPlacements();
    return updated;
}

void MissionsManager::ClaimMissionProgress(const Shared<MissionEntry>& mission) {
    mission->ClaimedProgress = mission->Progress;
    _missionsModel->MarkAsDirty();
    NotifyIfSetStateUpdated();
    _missionsModel->NotifyChanges();
    OnProgressUpdated.Raise();
}

void MissionsManager::SkipMissionSet() {
    if (!_missionsModel)
        return;
    // Checks neither completion nor claims, unlike `TryUpdateMissionSet`.
    _missionsModel->CompleteSet();
    ActivateMissionSet();
    RefreshAdsPlacements();
    OnProgressUpdated.Raise();
    OnActiveMissionSetUpdated.Raise();
}

void MissionsManager::SetMissionProgress(const Shared<MissionEntry>& mission, int progress) {
    // Stores the number only: the goal is not checked, no mission is completed and no event of
    // this class is raised.
    mission->Progress = progress;
    _missionsModel->MarkAsDirty();
}

void MissionsManager::SetMissionProgressClaimed(const Shared<MissionEntry>& mission, int progress) {
    mission->ClaimedProgress = progress;
    _missionsModel->MarkAsDirty();
    OnProgressUpdated.Raise();
}

void MissionsManager::ActivateMissionSet() {
    const Shared<MissionSetData> set = GetMissionSet(_missionsModel->CurrentMissionSet);
    if (!set)
        return;
    auto& missions = _missionsModel->ActiveMissions;
    // Writes the set's rules over the entries that exist and keeps their progress and claims, so
    // it can run again on each profile load or data change without costing the player anything.
    // Entries are created only where the list is too short.
    for (int i = 0; i < std::ssize(set->Missions); ++i) {
        if (i >= std::ssize(missions))
            missions.push_back(New<MissionEntry>());
        MissionEntry& entry = *missions[i];
        const MissionData& data = set->Missions[i];
        entry.Target = data.Target;
        entry.Condition = data.Condition;
        entry.Goal = data.Goal;
        entry.Index = i;
        // Covers a goal that the data has lowered: with progress 40, a goal changed from 50 to 30
        // completes the mission here, without `OnMissionCompleted`. The flag is only ever set
        // here, so a raised goal does not reopen a completed mission.
        if (entry.Progress >= entry.Goal)
            entry.Completed = true;
    }
    OnActiveMissionSetUpdated.Raise();
}

bool MissionsManager::IsCooldownReached(const MissionsModel& model, DateTime now) {
    const Shared<MissionsData> data = GameDataManager::Instance().Missions();
    // Without game data the interval falls back to 8 hours.
    const int interval = data ? data->CompletedMissionsAdsHoursInterval : 8;
    return (now - model.MissionSetLastAdsCheckUpdateTime).TotalHours() >= interval;
}

void MissionsManager::RefreshAdsPlacements() {
    if (!_missionsModel)
        return;
    MissionsModel& model = *_missionsModel;
    if (model.IsActiveSetCompleted()) {
        model.CurrentSkipWithAdsMission = -1;
        return;
    }
    // A standing offer is kept, so repeated refreshes do not move it to another mission.
    if (model.CurrentSkipWithAdsMission >= 0)
        return;
    const DateTime now = AppCore::Time().ClientTime();
    if (!IsCooldownReached(model, now))
        return;
    if (AppManagers::AdPlacements().IsAdPlacementCapped(SkipMissionPlacement))
        return;
    // Holds positions in the active list, not entries: with mission 0 completed and 1 and 2 open
    // it is {1, 2}, and the draw picks one of those.
    std::vector<int> incomplete;
    for (int i = 0; i < std::ssize(model.ActiveMissions); ++i)
        if (!model.ActiveMissions[i]->Completed)
            incomplete.push_back(i);
    if (incomplete.empty())
        return;
    model.CurrentSkipWithAdsMission = incomplete[EngineRandom::Range(0, static_cast<int>(incomplete.size()))];
    // Stamped only when an offer is made. A refresh stopped by the cap does not restart the
    // waiting time.
    model.MissionSetLastAdsCheckUpdateTime = now;
}

void MissionsManager::NotifyIfSetStateUpdated() {
    // False without a model as well, so the code below can rely on having one. Nothing remembers
    // an earlier announcement: each call on a completed set raises the event again, for example
    // after another profile load.
    if (!IsActiveSetCompleted())
        return;
    // Past the last set there is nothing to announce; the banner would have no set to show.
    const Shared<MissionSetData> set = GetMissionSet(_missionsModel->CurrentMissionSet);
    if (!set)
        return;
    OnMissionSetCompleted.Raise(set);
    if (IsActiveSetClaimable())
        OnMissionSetClaimable.Raise();
}

void MissionsManager::ResetProgress(const Shared<MissionEntry>& mission) {
    // Both values go to 0 together; progress 0 with 15 still claimed would count as unclaimed. No
    // event is raised, so callers may loop over the live list.
    mission->Progress = 0;
    mission->ClaimedProgress = 0;
}

void MissionsManager::NotifyOrMark(bool notify) {
    if (notify)
        _missionsModel->NotifyChanges();
    else
        _missionsModel->MarkAsDirty();
}

void MissionsManager::ClearMissionsBeforeRun() {
    if (!_missionsModel)
        return;
    // Missions with other targets and conditions keep their progress from run to run.
    for (const auto& mission : _missionsModel->ActiveMissions)
        if (!mission->Completed &&
            (mission->Target == MissionTarget::StayInLane || mission->Condition == MissionCondition::SingleRun))
            ResetProgress(mission);
    _missionsModel->NotifyChanges();
}

void MissionsManager::OnTargetUpdate(MissionTarget target, int amount, const MissionConditionHelper& conditions) {
    if (!_missionsModel)
        return;
    _toCompleteMissions.clear();
    for (const auto& mission : _missionsModel->ActiveMissions) {
        if (mission->Completed || mission->Target != target || !conditions.ConditionCheck(mission->Condition))
            continue;
        // May pass the goal: 90 plus 25 with a goal of 100 gives 115, which completion sets back
        // to 100.
        mission->Progress += amount;
        _missionsModel->MarkAsDirty();
        // An `Exactly` mission stays open even when it stands at its goal, because later progress
        // in the run can still overshoot it; `CalculateMissionsStateAfterRun` decides.
        if (mission->Progress >= mission->Goal && mission->Condition != MissionCondition::Exactly)
            _toCompleteMissions.push_back(mission);
    }
    // Completion waits until the loop is over, since its listeners may change the active list.
    // Moving the batch into a local also protects it from a nested `OnTargetUpdate`, which clears
    // the member.
    const std::vector<Shared<MissionEntry>> completed = std::move(_toCompleteMissions);
    _toCompleteMissions.clear();
    for (const auto& mission : completed)
        SetMissionAsCompleted(mission, MissionCompletion::Objective);
    NotifyOrMark(!completed.empty());
}

void MissionsManager::OnTargetReset(MissionTarget target) {
    ResetOpenMissions([target](const MissionEntry& mission) { return mission.Target == target; });
}

void MissionsManager::OnConditionReset(MissionCondition condition) {
    ResetOpenMissions([condition](const MissionEntry& mission) { return mission.Condition == condition; });
}

void MissionsManager::ResetOpenMissions(FunctionRef<bool(const MissionEntry&)> matches) {
    if (!_missionsModel)
        return;
    bool reset = false;
    // A copy, because `SetMissionProgressClaimed` raises `OnProgressUpdated` for each mission that
    // is reset.
    for (const auto& mission : std::vector(_missionsModel->ActiveMissions)) {
        if (mission->Completed || !matches(*mission))
            continue;
        // Zeroed before the claimed value, so that listeners of the event raised next see both at
        // 0.
        mission->Progress = 0;
        SetMissionProgressClaimed(mission, 0);
        reset = true;
    }
    NotifyOrMark(reset);
}

void MissionsManager::CalculateMissionsAfterDied(float runTime) {
    if (!_missionsModel)
        return;
    // The run must end strictly before the goal in seconds: with a goal of 30, dying at 29.9
    // completes the mission and dying at 30 does not.
    for (const auto& mission : std::vector(_missionsModel->ActiveMissions))
        if (!mission->Completed && mission->Target == MissionTarget::LoseBefore &&
            runTime < static_cast<float>(mission->Goal))
            SetMissionAsCompleted(mission, MissionCompletion::Objective);
    _missionsModel->NotifyChanges();
}

void MissionsManager::CalculateMissionsStateAfterRun() {
    if (!_missionsModel)
        return;
    _toCompleteMissions.clear();
    for (const auto& mission : _missionsModel->ActiveMissions) {
        if (mission->Completed)
            continue;
        // With a goal of 20, exactly 20 completes the mission, while 19 or 21 starts it again from
        // 0.
        if (mission->Condition == MissionCondition::Exactly) {
            if (mission->Progress == mission->Goal)
                _toCompleteMissions.push_back(mission);
            else
                ResetProgress(mission);
        } else if (mission->Target == MissionTarget::StayInLane || mission->Condition == MissionCondition::SingleRun) {
            ResetProgress(mission);
        }
    }
    // Completed after the loop from a local batch, for the same reasons as in `OnTargetUpdate`.
    const std::vector<Shared<MissionEntry>> completed = std::move(_toCompleteMissions);
    _toCompleteMissions.clear();
    for (const auto& mission : completed)
        SetMissionAsCompleted(mission, MissionCompletion::Objective);
    _missionsModel->NotifyChanges();
}

namespace {

/// The missions set can be claimed, while the mission multiplier can still grow.
struct RequirementUnclaimedMissionSet final : AbstractRequirementInstance {
    bool Validate() override {
        const MissionsManager& missions = AppManagers::Missions();
        // An index equal to the maximum still passes; only a higher one fails the requirement.
        if (missions.CurrentMissionSetIndex() > ScoreMultiplierManager::MaxMissionMultiplier())
            return false;
        return missions.IsActiveSetClaimable();
    }
};
VORN_REQUIREMENT(UnclaimedMissionSet, RequirementUnclaimedMissionSet);

} // namespace
} // namespace VORN::Tarnox
