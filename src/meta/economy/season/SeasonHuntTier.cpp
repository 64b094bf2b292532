/*
 * Joins one tier's reward data with the player's state in it. The hunt drives Refresh, which
 * copies the hunt's gate and claim answers into flags, while RefreshRewardState swaps in a newer
 * state from the model.
 */
#include "meta/economy/season/SeasonHuntTier.h"

#include "meta/economy/RewardsManager.h"
#include "meta/economy/season/SeasonHunt.h"

namespace VORN::Tarnox {

SeasonHuntTier::SeasonHuntTier(int tierIndex, Shared<SeasonHuntRewardState> state, Shared<SeasonHuntRewardData> data,
                               bool isRepeatingTier)
    : TierIndex(tierIndex), MainRewardState(std::move(state)), MainRewardData(std::move(data)),
      IsRepeatingTier(isRepeatingTier) {}

void SeasonHuntTier::Refresh(const SeasonHunt& hunt) {
    // Repeating tiers are exempt from the time gate.
    IsTimeGated = hunt.ReachedTimeGate() && !IsRepeatingTier;
    // Compared by identity, so the hunt must have chosen its next claimable tier from this same
    // list beforehand.
    IsClaimable = hunt.NextClaimableTier.get() == this;
}

void SeasonHuntTier::RefreshRewardState(const SeasonHuntModel& model) {
    if (Shared<SeasonHuntRewardState> state = model.GetRewardForTier(TierIndex))
        MainRewardState = std::move(state);
}

std::vector<SeasonRewardStatus> SeasonHuntTier::GetMainRewardStatus() const {
    // A tier without state answers with a single None rather than an empty list.
    return MainRewardState ? MainRewardState->MainRewardsStatus : std::vector{SeasonRewardStatus::None};
}

RewardList SeasonHuntTier::GetClaimedRewards() const {
    RewardList rewards;
    if (!MainRewardState || !MainRewardData)
        return rewards;
    const auto& statuses = MainRewardState->MainRewardsStatus;
    // Statuses and rewards are paired by position, and the shorter list sets the end: 3 statuses
    // with 2 rewards look at 2 pairs.
    for (size_t i = 0; i < statuses.size() && i < MainRewardData->TierRewards.size(); ++i) {
        const Shared<RewardWithFallback>& entry = MainRewardData->TierRewards[i];
        if (!entry)
            continue;
        rewards.push_back(statuses[i] == SeasonRewardStatus::ClaimedAsFallback
                              ? RewardsManager::GetFallbackRewardFrom(*entry)
                              : entry->Reward);
    }
    return rewards;
}

} // namespace VORN::Tarnox
