/*
 * Answers questions about a challenge instance's progress, stages and rewards, and makes changes
 * to its score, access and dates. The reward answers come from filtering RewardTiers by state or
 * stage, with LastSeenGroupId choosing the current stage. Nothing here saves; that is left to
 * ChallengeModel. After a saved instance is read, OnAfterDeserialize has to run before its dates
 * are used, since it may move them.
 */
#include "records/challenges/ChallengeInstanceData.h"

#include "core/Reflect.h"
#include "foundation/collections/FindRecord.h"
#include "records/AppCore.h"
#include "records/events/SchedulerData.h"
#include "records/events/TimeSlotData.h"
#include "records/requirements/RequirementsFactory.h"
#include "records/time/AppTime.h"
#include "json/IgnoreIfDefault.h"
#include "json/SerializedAs.h"

#include <algorithm>
#include <functional>

namespace VORN::Tarnox {
namespace {

// The positions count within the list passed in, so the same tier can get one index in all tiers
// and another in its stage. std::invoke applies the test through the tier's Shared pointer.
std::vector<int> IndicesOf(const ChallengeInstanceData::Tiers& tiers, bool (RewardTierData::*test)() const) {
    std::vector<int> indices;
    for (int index = 0; index < std::ssize(tiers); ++index) {
        if (std::invoke(test, tiers[index]))
            indices.push_back(index);
    }
    return indices;
}

} // namespace

int ChallengeInstanceData::Count(bool (RewardTierData::*test)() const, int groupId) const {
    return static_cast<int>(std::ranges::count_if(
        RewardTiers, [&](const auto& tier) { return tier->IsGroup(groupId) && std::invoke(test, tier); }));
}

// Relies on tiers in ascending order of score, as it stops at the first one not yet passed. With
// tiers at 100, 200 and 300 and a score of 250 it gives 200; below the first tier it gives 0.
int ChallengeInstanceData::PreviousRewardTarget() const {
    int target = 0;
    for (const auto& tier : RewardTiers) {
        if (tier->RequiredScore >= CurrentScore)
            break;
        target = tier->RequiredScore;
    }
    return target;
}

// Strictly above the score: 250 among 100, 200 and 300 gives 300. Past the last tier it stays at
// that tier's score, so a progress bar keeps a target.
int ChallengeInstanceData::NextRewardTarget() const {
    const auto next = FindRecord(RewardTiers, [&](const auto& tier) { return tier.RequiredScore > CurrentScore; });
    return next ? next->RequiredScore : GetHighestRequirement();
}

// The index counts within all the tiers; one taken from GetCurrentRewards() needs GetIndexOffset()
// added first.
bool ChallengeInstanceData::CanRewardTierBeClaimed(int index) const {
    return index >= 0 && index < std::ssize(RewardTiers) && RewardTiers[index]->IsUnclaimed();
}

Shared<RewardTierData> ChallengeInstanceData::GetNextLockedRewardTier() const {
    return FindRecord(RewardTiers, [](const auto& tier) { return tier.IsLocked(); });
}

std::vector<int> ChallengeInstanceData::GetUnclaimedTierIndex() const {
    return IndicesOf(RewardTiers, &RewardTierData::IsUnclaimed);
}

std::vector<int> ChallengeInstanceData::GetUnclaimedExclusiveTierIndex() const {
    return IndicesOf(GetCurrentRewards(), &RewardTierData::IsUnclaimedExclusive);
}

// The total is that of the same list, so the fallback is its last position, or -1 when the list is
// empty.
int ChallengeInstanceData::GetLockedTierIndex() const {
    const std::vector<int> locked = IndicesOf(GetCurrentRewards(), &RewardTierData::IsLocked);
    return locked.empty() ? GetTotalTiers() - 1 : locked.front();
}

// Gives 0 without tiers, which makes IsStagedChallenge() false.
int ChallengeInstanceData::GetHighestGroupId() const {
    int highest = 0;
    for (const auto& tier : RewardTiers)
        highest = std::max(highest, tier->GroupId);
    return highest;
}

// Copies the list but shares the tiers: erasing from the result leaves the instance alone, while
// changing a tier in it changes the instance.
ChallengeInstanceData::Tiers ChallengeInstanceData::GetRewardTiersByGroup(int groupId) const {
    Tiers tiers = RewardTiers;
    std::erase_if(tiers, [&](const auto& tier) { return !tier->IsGroup(groupId); });
    return tiers;
}

ChallengeInstanceData::Tiers ChallengeInstanceData::GetLockedRewardTiers() const {
    Tiers tiers = GetRewardTiers();
    std::erase_if(tiers, [](const auto& tier) { return !tier->IsLocked(); });
    return tiers;
}

// Turns a position within a stage into one within all tiers, provided that a stage's tiers stand
// together. If stage 1 starts at index 3, its second tier is 3 + 1 = 4.
int ChallengeInstanceData::GetIndexOffsetByGroup(int groupId) const {
    const auto first = std::ranges::find(RewardTiers, groupId, &RewardTierData::GroupId);
    return first == RewardTiers.end() ? 0 : static_cast<int>(first - RewardTiers.begin());
}

// Takes the last tier rather than comparing, so it needs ascending scores within the group.
int ChallengeInstanceData::GetGroupHighestRequirement(int groupId) const {
    const Tiers tiers = GetRewardTiersByGroup(groupId);
    return tiers.empty() ? 0 : tiers.back()->RequiredScore;
}

int64_t ChallengeInstanceData::GetCurrentStageScore() const {
    int highest = 0;
    for (const auto& tier : GetRewardTiers())
        highest = std::max(highest, tier->RequiredScore);
    return highest;
}

// Completed means claimed, not merely unlocked. A group without tiers counts as completed.
bool ChallengeInstanceData::IsGroupCompleted(int groupId) const {
    return std::ranges::all_of(GetRewardTiersByGroup(groupId), &RewardTierData::IsClaimed);
}

// Offsets count from the challenge's start, not from the previous stage. With a start at 10:00 and
// an offset of 24, asking at 08:00 the next day gives two hours.
TimeSpan ChallengeInstanceData::GetGroupRemainingTime(int groupId, DateTime clientTime) const {
    if (groupId < 0 || groupId >= std::ssize(GroupRewardUnlockOffset))
        return TimeSpan::Zero();
    return StartDate.AddHours(GroupRewardUnlockOffset[groupId]) - clientTime;
}

bool ChallengeInstanceData::AccessRequirementsMet() const {
    return !Requirements || RequirementsFactory::Validate(Requirements->Access, true);
}

bool ChallengeInstanceData::ProgressRequirementsMet() const {
    return !Requirements || RequirementsFactory::Validate(Requirements->Progress, true);
}

// Leaves the elite part as it is; ChallengeModel::SetScore is the way that updates it too.
bool ChallengeInstanceData::SetScore(int64_t score) {
    if (score <= CurrentScore)
        return false;
    CurrentScore = score;
    return true;
}

// Only raises the value, so a score already shown beyond the last claimed tier is kept.
void ChallengeInstanceData::SetLastSeenScoreFromRewards() {
    for (const auto& tier : RewardTiers) {
        if (tier->IsClaimed())
            LastSeenScore = std::max<int64_t>(LastSeenScore, tier->RequiredScore);
    }
}

bool ChallengeInstanceData::MarkAdTiersAsSeen() {
    bool changed = false;
    for (const auto& tier : RewardTiers) {
        // The |= evaluates its right side even once `changed` is true, so later tiers are marked
        // as well.
        if (tier->MustWatchAdToClaim() && tier->IsUnclaimedExclusive())
            changed |= SetRewardState(*tier, RewardState::Unclaimed_AdSeen);
    }
    return changed;
}

bool ChallengeInstanceData::IncreaseGroup() {
    if (LastSeenGroupId >= GetHighestGroupId())
        return false;
    ++LastSeenGroupId;
    return true;
}

// A refusal leaves the running access and its payout untouched. The payout is held so that
// ResetAccessTransaction can still take the purchase back.
bool ChallengeInstanceData::SetChallengeAccess(Shared<Currency> payout, int64_t endTimeTs) {
    if (GetTimeLeftSeconds(AppCore::Time().ClientUnixTime()) > 0)
        return false;
    PendingAccessTransaction = std::move(payout);
    EndAccessTs = static_cast<double>(endTimeTs);
    return true;
}

// Works only until ResetPendingTransactions lets the purchase stand, as the pending payout is the
// only sign that it can be undone. The -1 leaves no time, so access can be bought again.
bool ChallengeInstanceData::ResetAccessTransaction() {
    if (!PendingAccessTransaction)
        return false;
    EndAccessTs = -1;
    ResetPendingTransactions();
    return true;
}

// Takes the dates as they stand now; call it again after moving them, or the slot keeps the old
// ones.
void ChallengeInstanceData::BuildTimeSlot() {
    EntryTimeSlot = New<TimeSlotData>();
    EntryTimeSlot->ID = ChallengeID;
    EntryTimeSlot->StartTime = StartDate;
    EntryTimeSlot->EndTime = EndDate;
}

void ChallengeInstanceData::NoteWallClockStart() {
    WallClockStart = StartDate.ToString("yyyy'-'MM'-'dd'T'HH':'mm':'ss");
}

// Moves both dates by the same amount, so the length stays. A midnight start saved at UTC+2 reads
// as 03:00 at UTC+5, so the move is -3 hours. Running it twice would measure a move of zero, and
// KeepTimesWherePlayed could no longer undo the first.
void ChallengeInstanceData::OnAfterDeserialize() {
    const std::optional<DateTime> wallClock = DateTime::TryParse(WallClockStart);
    if (!wallClock)
        return;
    // WithKind gives both values the same kind, so that the difference is one between clock
    // readings.
    _wallClockMove = wallClock->WithKind(StartDate.Kind()) - StartDate;
    StartDate += _wallClockMove;
    EndDate += _wallClockMove;
}

bool ChallengeInstanceData::KeepTimesWherePlayed() {
    if (_wallClockMove == TimeSpan::Zero())
        return false;
    StartDate -= _wallClockMove;
    EndDate -= _wallClockMove;
    _wallClockMove = TimeSpan::Zero();
    // Without the text, the next read finds nothing to align to and leaves the dates alone.
    WallClockStart.clear();
    return true;
}

// The quoted names are the keys of the saved data and differ from some members, as "rewardStates"
// does; changing one cuts off values already saved under it.
VORN_REFLECT(ChallengeInstanceData) {
    FIELD(ChallengeID, SerializedAs("challengeId"));
    FIELD(CurrentSetEntryID, SerializedAs("currentSetEntryID"));
    FIELD(Default, SerializedAs("default"));
    FIELD(CurrentScore, SerializedAs("currentScore"), IgnoreIfDefault());
    FIELD(LastSeenScore, SerializedAs("lastSeenScore"), IgnoreIfDefault());
    FIELD(LastSeenGroupId, SerializedAs("lastSeenGroupId"), IgnoreIfDefault());
    FIELD(StartDate, SerializedAs("startDate"));
    FIELD(EndDate, SerializedAs("endDate"));
    FIELD(WallClockStart, SerializedAs("wallClockStart"), IgnoreIfDefault());
    FIELD(SunsetPeriodInSeconds, SerializedAs("sunsetPeriodInSeconds"));
    FIELD(MultiplierOnStart, SerializedAs("multiplierOnStart"), IgnoreIfDefault());
    FIELD(EliteChallenge, SerializedAs("eliteChallenge"));
    FIELD(RewardTiers, SerializedAs("rewardStates"));
    FIELD(GroupRewardUnlockOffset, SerializedAs("rewardUnlockOffset"));
    FIELD(RequirementsMultiplier, SerializedAs("requirementsMultiplier"));
    FIELD(RoundingValue, SerializedAs("roundingValue"), IgnoreIfDefault());
    FIELD(SuccessParameter, SerializedAs("successParameter"), IgnoreIfDefault());
    FIELD(SuccessBehaviour, SerializedAs("successBehaviour"), IgnoreIfDefault());
    FIELD(MatchmakingId, SerializedAs("matchmakingId"), IgnoreIfDefault());
    FIELD(RuleSetId, SerializedAs("ruleSetId"));
    FIELD(RelatedChallenge, SerializedAs("relatedChallenge"), IgnoreIfDefault());
    FIELD(LastSubmittedScore, SerializedAs("lastSubmittedScore"), IgnoreIfDefault());
    // Saved without the pending payout, so bought time outlasts a reload but can no longer be
    // taken back by ResetAccessTransaction.
    FIELD(EndAccessTs, SerializedAs("endAccess"));
    FIELD(Requirements, SerializedAs("requirements"));
    FIELD(Kind, SerializedAs("kind"));
    FIELD(TargetCity, SerializedAs("targetCity"), IgnoreIfDefault());
    FIELD(ParticipationCost, SerializedAs("participationCost"), IgnoreIfDefault());
    FIELD(MarkAsSeen, SerializedAs("markAsSeen"), IgnoreIfDefault());
    FIELD(Accessed, SerializedAs("accessed"), IgnoreIfDefault());
}

} // namespace VORN::Tarnox
