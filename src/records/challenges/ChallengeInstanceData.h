#pragma once

#include "core/DateTime.h"
#include "core/TimeSpan.h"
#include "records/challenges/ChallengeData.h"
#include "records/challenges/ChallengeRequirements.h"
#include "records/challenges/ChallengeSetEntry.h"
#include "records/challenges/EliteChallenge.h"
#include "records/challenges/EliteChallengeInstanceData.h"
#include "records/challenges/ParticipationCost.h"
#include "records/challenges/RewardTierData.h"
#include "records/economy/Currency.h"
#include "records/economy/IChallengeProgress.h"
#include "records/economy/IRewardProgress.h"
#include "records/economy/RewardItemData.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace VORN::Tarnox {

/// The player's own copy of a challenge for one running period. Change it through ChallengeModel, which saves it.
/// A group is a stage; the current one is LastSeenGroupId.
class ChallengeInstanceData : public IChallengeProgress {
public:
    using Tiers = std::vector<Shared<RewardTierData>>;

    static constexpr std::string_view DailyChallengeDefaultTitle = "ui.dailyChallenge.header_01";
    static constexpr std::string_view DefaultCity = "default";

    bool IsComplete() const override { return Count(&RewardTierData::IsLocked) == 0; }
    int64_t AbsoluteProgress() const override { return CurrentScore; }
    int PreviousRewardTarget() const override;
    int NextRewardTarget() const override;
    bool HasUnclaimedReward() const override { return HasClaimableRewards(); }
    bool IsRunning(DateTime currentTime) const { return StartDate <= currentTime && currentTime < EndDate; }

    // Rewards.
    bool HasClaimableRewards(int groupId = -1) const { return Count(&RewardTierData::IsUnclaimed, groupId) > 0; }
    bool HasNonAdsUnclaimedReward() const { return Count(&RewardTierData::IsNonAdsUnclaimed) > 0; }
    bool HasUnclaimedExclusiveReward() const { return !GetUnclaimedExclusiveTierIndex().empty(); }
    bool IsCompleteAndClaimed() const { return NumClaimedReward() == std::ssize(RewardTiers); }
    int NumUnclaimedReward() const { return Count(&RewardTierData::IsUnclaimed); }
    int NumClaimedReward() const { return Count(&RewardTierData::IsClaimed); }
    bool CanRewardTierBeClaimed(int index) const;
    int GetHighestRequirement() const { return GetGroupHighestRequirement(-1); }
    Shared<RewardTierData> GetNextLockedRewardTier() const;
    /// Indices into all the tiers.
    std::vector<int> GetUnclaimedTierIndex() const;
    /// Indices into GetCurrentRewards().
    std::vector<int> GetUnclaimedExclusiveTierIndex() const;
    /// Within GetCurrentRewards(); its last tier when none is locked.
    int GetLockedTierIndex() const;
    bool HasJoinedEliteChallenge() const { return EliteChallenge && EliteChallenge->Participating; }
    bool HasUnclaimedEliteReward() const { return HasJoinedEliteChallenge() && EliteChallenge->GetUnlockedTier(); }

    // Stages.
    int GetHighestGroupId() const;
    bool IsStagedChallenge() const { return GetHighestGroupId() > 0 && !GroupRewardUnlockOffset.empty(); }
    bool IsLastStage() const { return LastSeenGroupId == GetHighestGroupId(); }
    Tiers GetRewardTiersByGroup(int groupId) const;
    Tiers GetRewardTiers() const { return GetRewardTiersByGroup(LastSeenGroupId); }
    Tiers GetLockedRewardTiers() const;
    /// The current stage's tiers, or all of an unstaged challenge.
    Tiers GetCurrentRewards() const { return IsStagedChallenge() ? GetRewardTiers() : RewardTiers; }
    int GetTotalTiers() const { return static_cast<int>(GetCurrentRewards().size()); }
    int GetIndexOffsetByGroup(int groupId) const;
    int GetIndexOffset() const { return GetIndexOffsetByGroup(LastSeenGroupId); }
    int GetGroupHighestRequirement(int groupId) const;
    int GetPrevGroupHighestRequirement(int groupId) const {
        return groupId > 0 ? GetGroupHighestRequirement(groupId - 1) : 0;
    }
    int64_t GetCurrentStageScore() const;
    bool IsGroupCompleted(int groupId) const;
    bool IsAllRewardsClaimedInGroup(int groupId) const { return IsGroupCompleted(groupId); }
    bool IsCurrentGroupCompleted() const { return IsGroupCompleted(LastSeenGroupId); }
    bool HasGroupLockedRewards(int groupId) const { return Count(&RewardTierData::IsLocked, groupId) > 0; }
    bool HasCurrentGroupLockedRewards() const { return HasGroupLockedRewards(LastSeenGroupId); }
    /// Until the stage opens: negative once it has, zero for one without an opening time.
    TimeSpan GetGroupRemainingTime(int groupId, DateTime clientTime) const;
    TimeSpan GetNextGroupRemainingTime(DateTime clientTime) const {
        return GetGroupRemainingTime(LastSeenGroupId, clientTime);
    }

    // Access. Its times are Unix milliseconds.
    bool AccessRequirementsMet() const;
    bool HasProgressRequirements() const { return Requirements && Requirements->Progress; }
    bool ProgressRequirementsMet() const;
    /// Of bought access; negative once it has run out.
    double GetTimeLeftSeconds(int64_t nowTime) const { return (EndAccessTs - static_cast<double>(nowTime)) / 1000; }

    // Changes; those that return a bool tell whether they made any.
    bool SetScore(int64_t score);
    void SetLastSeenScoreFromRewards();
    bool SetRewardState(RewardTierData& tier, RewardState newState) {
        return std::exchange(tier.State, newState) != newState;
    }
    bool SetClaimedReward(RewardTierData& tier, const RewardList& rewards) { return tier.SetClaimedRewards(rewards); }
    bool MarkAdTiersAsSeen();
    bool IncreaseGroup();
    bool UnlockEliteReward(int tierIndex) { return EliteChallenge && EliteChallenge->UnlockEliteReward(tierIndex); }
    /// Refused while bought time is left.
    bool SetChallengeAccess(Shared<Currency> payout, int64_t endTimeTs);
    /// Takes back a purchase that is still pending.
    bool ResetAccessTransaction();
    /// Lets the pending purchase stand.
    void ResetPendingTransactions() { PendingAccessTransaction = nullptr; }
    void ForceExpire(DateTime nowTime) { EndDate = nowTime.AddHours(-1); }
    /// Notes the start as the clock reads it, for an instance whose days are the device's own.
    void NoteWallClockStart();
    /// Whether a run has counted for it: a score, or a tier or elite tier still to claim.
    bool HoldsProgress() const { return CurrentScore > 0 || HasClaimableRewards() || HasUnclaimedEliteReward(); }
    /// Takes back the move onto the clock's readings that reading it in another zone made, and makes no more: it keeps
    /// the instants of the day on which it was played, in every zone, until it ends. False when nothing was moved.
    bool KeepTimesWherePlayed();
    void OnAfterDeserialize();
    void BuildTimeSlot();

    std::string ChallengeID;       ///< The challenge's id; also its key in the model.
    std::string CurrentSetEntryID; ///< The entry that it was made from; analytics reports it.
    bool Default = false;          ///< As the challenge's `Default`.
    int64_t CurrentScore = 0;      ///< 0 or more; only ever raised, and a merge keeps the higher.
    int64_t LastSeenScore = 0;     ///< As far as the screens have animated.
    /// The current stage, from 0 to the highest tier's stage; past that, no tiers are current.
    int LastSeenGroupId = 0;
    DateTime StartDate; ///< The client's local time; it runs from here, included,
    DateTime EndDate;   ///< to here, excluded. An end before the start never runs.
    /// For an entry that follows the device's days (a fallback, as the daily challenge's), its start as the clock read
    /// it, "yyyy-MM-ddTHH:mm:ss" without a zone; empty for an entry of a set, whose times are instants. The dates are
    /// saved as instants, so one read in another zone is moved back onto the same readings of the clock.
    std::string WallClockStart;
    int SunsetPeriodInSeconds = 0; ///< As the challenge's.
    /// The base score multiplier it was made for, 1 or more; a merge keeps the copy made for the higher one.
    int MultiplierOnStart = 1;
    Shared<EliteChallengeInstanceData> EliteChallenge; ///< Null without an elite part.
    /// "rewardStates": in the entry's order; a merge takes the other copy's tier states only when the counts agree.
    Tiers RewardTiers;
    std::vector<int> GroupRewardUnlockOffset; ///< "rewardUnlockOffset": hours after the start, by stage.
    float RequirementsMultiplier = 1;         ///< The factor that the tiers' scores were scaled by.
    int RoundingValue = 0;                    ///< Scores were rounded down to a multiple of it; below 1 for none.
    /// What counts, as a number; analytics reports coins for the coin kinds, else points.
    ChallengeSuccessParameter SuccessParameter = ChallengeSuccessParameter::Score;
    ChallengeSuccessBehaviour SuccessBehaviour = ChallengeSuccessBehaviour::SingleRun;
    std::string MatchmakingId;      ///< As the challenge's; empty plays against no group.
    std::string RuleSetId;          ///< As the entry's; nothing reads it yet.
    std::string RelatedChallenge;   ///< As the challenge's; the end screen passes it on.
    int64_t LastSubmittedScore = 0; ///< The last score sent to the backend; analytics reports it.
    double EndAccessTs = -1; ///< "endAccess": Unix milliseconds at which bought access ends; at most 0 without it.
    Shared<ChallengeRequirements> Requirements; ///< Null for no requirements: then access and progress are open.
    ChallengeKind Kind{};                       ///< As the challenge's, as a number.
    std::string TargetCity;                     ///< As the challenge's, "default" already replaced; empty for any city.
    Shared<Tarnox::ParticipationCost> ParticipationCost; ///< Null for free access.
    bool MarkAsSeen = false;                             ///< The player has seen it.
    bool Accessed = false;                               ///< The player has entered it once.
    Shared<Currency> PendingAccessTransaction;           ///< Paid, but the city has not loaded yet; not stored.
    Shared<TimeSlotData> EntryTimeSlot;                  ///< Made by BuildTimeSlot; not stored.

private:
    TimeSpan _wallClockMove; ///< How far reading it moved its dates onto the clock's readings; not stored.

    int Count(bool (RewardTierData::*test)() const, int groupId = -1) const;
};

} // namespace VORN::Tarnox
