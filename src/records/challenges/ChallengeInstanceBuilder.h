#pragma once

#include "core/DateTime.h"
#include "records/challenges/ChallengeData.h"
#include "records/challenges/ChallengeInstanceData.h"
#include "records/challenges/ChallengeRequirements.h"
#include "records/challenges/ChallengeSetEntry.h"
#include "records/challenges/EliteChallenge.h"
#include "records/challenges/EliteChallengeInstanceData.h"
#include "records/challenges/RewardTierData.h"

#include <string>

namespace VORN::Tarnox {

/// Makes a player's instance of a challenge from the game data, which it leaves untouched.
struct ChallengeInstanceBuilder {
    int BaseScoreMultiplier = 1;
    std::string DefaultCityId; ///< What a target city of "default" means: the featured city, else the built-in one.
    DateTime Now;              ///< The client's local time; its date seeds the elite tiers' scale.

    Shared<ChallengeInstanceData> Build(const ChallengeData& challenge, const ChallengeSetEntry& entry,
                                        DateTime start) const;
    Shared<ChallengeRequirements> MergeAllRequirements(const ChallengeData& challenge,
                                                       const ChallengeSetEntry& entry) const;

    /// Scales a score and cuts it down to a multiple of `rounding`.
    static int GetRoundedScoreRequirement(int baseRequirementScore, float multiplier, int rounding);

private:
    Shared<EliteChallengeInstanceData> BuildElite(const EliteChallenge& elite,
                                                  const ChallengeInstanceData::Tiers& regularTiers) const;
};

} // namespace VORN::Tarnox
