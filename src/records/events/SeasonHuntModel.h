#pragma once

#include "records/events/SeasonHuntRewardState.h"
#include "records/profile/ModelBase.h"

#include <string>
#include <string_view>
#include <vector>

namespace VORN::Tarnox {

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

} // namespace VORN::Tarnox
