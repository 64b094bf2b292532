#pragma once

#include "core/Ref.h"
#include "records/economy/RewardItemData.h"
#include "records/events/SeasonHuntData.h"
#include "records/events/SeasonHuntModel.h"
#include "records/events/SeasonHuntRewardData.h"
#include "records/events/SeasonHuntRewardState.h"

#include <vector>

namespace VORN::Tarnox {

class SeasonHunt;

/// How a row looks. Default is no state, and no override where an override answers it.
enum class SeasonHuntTierVisualState { Default, Claimable, Unlocked, Claimed, Locked, TimeGated, ClaimableBlocked };

/// One tier of the hunt: its record, and the player's state in it once unlocked.
class SeasonHuntTier {
public:
    SeasonHuntTier(int tierIndex, Shared<SeasonHuntRewardState> state, Shared<SeasonHuntRewardData> data,
                   bool isRepeatingTier);

    int TokensRequired() const { return MainRewardData ? MainRewardData->TokensRequired : 0; }
    bool HasSpecialVisuals() const { return MainRewardData && MainRewardData->HasSpecialVisuals; }
    void Refresh(const SeasonHunt& hunt);
    /// Keeps the old state when the model has none for this tier.
    void RefreshRewardState(const SeasonHuntModel& model);
    bool HasBeenUnlocked() const { return MainRewardState != nullptr; }
    bool IsMainRewardClaimed() const { return MainRewardState && MainRewardState->IsClaimed(); }
    bool IsMainRewardUnlockedOrClaimed() const {
        return MainRewardState && (MainRewardState->IsUnlocked() || MainRewardState->IsClaimed());
    }
    bool IsGift() const { return TokensRequired() == 0; }
    std::vector<SeasonRewardStatus> GetMainRewardStatus() const;
    /// What each claimed entry gave: the fallback where it was claimed as one.
    RewardList GetClaimedRewards() const;

    int TierIndex = 0;
    Shared<SeasonHuntRewardState> MainRewardState; ///< Null until unlocked.
    Shared<SeasonHuntRewardData> MainRewardData;
    bool IsTimeGated = false; ///< As fresh as the hunt's last refresh.
    bool IsClaimable = false; ///< As fresh as the hunt's last refresh.
    bool IsRepeatingTier = false;
};

} // namespace VORN::Tarnox
