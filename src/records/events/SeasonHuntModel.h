#pragma once

#include "records/profile/ModelBase.h"

#include <string>
#include <string_view>
#include <vector>

namespace VORN::Tarnox {

enum class SeasonRewardStatus { None, Unlocked, Claimed, ClaimedAsFallback };

/// One unlocked tier. Each test of "every status" holds for an empty list.
struct SeasonHuntRewardState {
    int TierIndex = 0; ///< 0 or more; a repair puts each state at the position of its index.
    /// As "mainRewardStatus", by number, one for each of the tier's rewards; padding copies the first.
    std::vector<SeasonRewardStatus> MainRewardsStatus;

    bool IsClaimed() const;
    bool IsUnlocked() const { return StatusEqual(SeasonRewardStatus::Unlocked); }
    bool StatusEqual(SeasonRewardStatus status) const;
    bool StatusEqual(const std::vector<SeasonRewardStatus>& statuses) const { return MainRewardsStatus == statuses; }
    void SetStatus(SeasonRewardStatus status);
    /// Pads the list to `count` with copies of its first status.
    void ValidateRewardsStatus(int count);
};

/// The player's progress in one season hunt.
class SeasonHuntModel : public ModelBase {
public:
    static constexpr std::string_view FilePath = "season_hunt.json";

    std::string_view Identifier() const override { return "seasonHunt"; }
    std::string_view FileName() const override { return FilePath; }

    void SetNewActiveSeasonHunt(std::string seasonHuntId);
    void AddTokens(int value);
    void SetRewardClaimed();
    void SetNewSeasonPopupShown();
    void SetLastUnlockedTierSeen(int value);
    /// The oldest unclaimed unlock keeps its time.
    void MarkRewardsAsUnlocked(DateTime now);
    void MarkAllRewardsAsClaimed();

    int RewardCount() const { return static_cast<int>(Rewards.size()); }
    Shared<SeasonHuntRewardState> GetRewardForTier(int tier) const;
    bool HasRewardStateForTier(int tier) const { return GetRewardForTier(tier) != nullptr; }
    /// The position of the last state whose statuses are all `status`; the smallest int when there is none.
    int GetLastRewardIndexWith(SeasonRewardStatus status) const;

    void AddReward(int tierIndex, SeasonRewardStatus status, int numRewards);
    void AddOrModifyReward(int tierIndex, SeasonRewardStatus status, int numRewards);
    /// Does nothing unless `tierIndex` is below the number of states.
    void ModifyReward(int tierIndex, SeasonRewardStatus status);
    void SortRewards();
    /// Repairs a stored list, so that each tier up to the highest has one state, at the position of its index.
    void EnsureRewardsConsistency();

    /// Since the season's start, 0 or more. A merge of the current season takes all but the unlock time from the
    /// copy with more tokens, then more claimed tiers.
    int CollectedTokens = 0;
    std::string CurrentTimeSlotId; ///< The season that this progress belongs to; a merge ignores another season's.
    std::vector<Shared<SeasonHuntRewardState>> Rewards; ///< As "rewardsThisSeason", one per unlocked tier.
    bool ShownNewSeasonPopup = false;                   ///< The season's first-visit popup has shown.
    int LastUnlockedTierSeen = 0;                       ///< A tier index, 0 or more: unlocks up to it were watched.
    bool HasClaimedFirstSeasonHuntReward = false;       ///< As "hasClaimedSeasonHuntReward"; tokens may then spawn.
    DateTime UnlockedRewardTime; ///< Before 1900 while no unlock is unclaimed; a merge keeps the device's.
};

struct SeasonHuntRewardStateV1 {
    int TierIndex = 0; ///< As in SeasonHuntRewardState.
    /// By number, one for the whole tier; the migration gives it as the only status of the tier's state.
    SeasonRewardStatus MainRewardsStatus = SeasonRewardStatus::None;
};

/// The first stored shape, with one status for each tier. Only read, to be migrated.
class SeasonHuntModelV1 : public ModelBase {
public:
    std::string_view Identifier() const override { return "seasonHunt"; }
    std::string_view FileName() const override { return {}; }

    int CollectedTokens = 0;                      ///< Migrated as it is; as in SeasonHuntModel.
    std::string CurrentTimeSlotId;                ///< Migrated as it is.
    std::vector<SeasonHuntRewardStateV1> Rewards; ///< As "rewardsThisSeason"; each becomes one state.
    bool ShownNewSeasonPopup = false;             ///< Migrated as it is.
    int LastUnlockedTierSeen = 0;                 ///< Migrated as it is.
    bool HasClaimedFirstSeasonHuntReward = false; ///< As "hasClaimedSeasonHuntReward"; migrated as it is.
};

} // namespace VORN::Tarnox
