#pragma once

#include "core/OrderedMap.h"
#include "records/challenges/ChallengeInstanceData.h"
#include "records/challenges/RewardTierData.h"
#include "records/economy/Currency.h"
#include "records/economy/RewardItemData.h"
#include "records/profile/ModelBase.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

namespace VORN::Tarnox {

/// The player's challenge instances. Each method changes one of them and saves; a bool tells whether it did.
class ChallengeModel : public ModelBase {
public:
    static constexpr std::string_view FilePath = "generic_challenges.json";

    std::string_view Identifier() const override { return "genericChallenges"; }
    std::string_view FileName() const override { return FilePath; }

    void RemoveChallenge(std::string_view challengeId) { SaveIf(ChallengeInstances.erase(challengeId)); }
    void MarkAsSeen(ChallengeInstanceData& instance, bool seen);
    bool SetAccessed(ChallengeInstanceData& instance) { return SaveIf(!std::exchange(instance.Accessed, true)); }

    /// Only ever raises the score.
    void SetScore(ChallengeInstanceData& instance, int64_t score);
    /// Also unlocks the elite part and its reward, as far as the score reaches.
    void SetScoreOverride(ChallengeInstanceData& instance, int64_t score);
    void UpdateLastSeenScore(ChallengeInstanceData& instance, int64_t score) {
        SaveIf(std::exchange(instance.LastSeenScore, score) != score);
    }
    void SetRewardsScore(ChallengeInstanceData& instance, float requirementsMultiplier, int roundingValue);

    void UpdateLastSeenGroupId(ChallengeInstanceData& instance, int currentGroupId);
    bool IncreaseGroup(ChallengeInstanceData& instance) { return SaveIf(instance.IncreaseGroup()); }

    void SetRewardState(ChallengeInstanceData& instance, RewardTierData& rewardTier, RewardState newState) {
        SaveIf(instance.SetRewardState(rewardTier, newState));
    }
    /// Does nothing for a tier that is already claimed.
    void SetClaimedReward(ChallengeInstanceData& instance, RewardTierData& rewardTier, const RewardList& rewards);
    bool MarkAdTiersAsSeen(ChallengeInstanceData& instance) { return SaveIf(instance.MarkAdTiersAsSeen()); }
    /// True only the first time.
    bool JoinEliteChallenges(ChallengeInstanceData& instance);
    void UnlockEliteReward(ChallengeInstanceData& instance, int tierIndex) {
        SaveIf(instance.UnlockEliteReward(tierIndex));
    }

    /// `timeExpiration` is in Unix milliseconds. Refused while bought time is left.
    bool SetChallengeAccess(ChallengeInstanceData& instance, Shared<Currency> payout, int64_t timeExpiration) {
        return SaveIf(instance.SetChallengeAccess(std::move(payout), timeExpiration));
    }
    bool ResetAccessTransaction(ChallengeInstanceData& instance) { return SaveIf(instance.ResetAccessTransaction()); }

    /// `T` is RequirementSelectedCharacter or RequirementSelectedHoverboard.
    template <class T>
    void PutItemOnCooldown(ChallengeInstanceData& instance, std::string_view itemId, DateTime cooldownStartTime) {
        instance.Requirements->SetCooldownItem<T>(itemId, cooldownStartTime);
        NotifyChanges();
    }
    template <class T>
    void ResetCooldownItem(ChallengeInstanceData& instance, std::string_view itemId) {
        SaveIf(instance.Requirements->ResetCooldownItem<T>(itemId));
    }

    /// By challenge id. A merge keeps the copy for the higher multiplier, else the newer one, else joins the two.
    OrderedMap<std::string, Shared<ChallengeInstanceData>> ChallengeInstances;
    float WorldTourLastScrollPos = -1; ///< The world tour list's scroll position; -1 for none.
    DateTime WorldTourLastScrollTime;  ///< When it was left there.

private:
    bool SaveIf(bool changed);
};

} // namespace VORN::Tarnox
