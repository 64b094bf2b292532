#pragma once

#include "records/challenges/EliteRewardTier.h"
#include "records/challenges/MilestoneDisplayData.h"
#include "json/JsonKey.h"

#include <string>
#include <vector>

namespace VORN::Tarnox {

/// What an elite challenge's unlocking value is: a tier's index, a score, or a score for each point of multiplier.
enum class EliteChallengeUnlockType { Tier, Score, MultipliedScore };

/// Harder tiers that a challenge offers once the player has done well enough.
struct EliteChallenge {
    std::string Id;         ///< Required; the section's key, which entries name. Copied into each instance.
    std::string ReviveHint; ///< Required; the last part of a text key. Copied into each instance.
    Shared<Tarnox::MilestoneDisplayData> MilestoneDisplayData; ///< May be absent; copied into each instance.
    /// Required: "Tier", "Score" or "MultipliedScore"; an unknown name reads as "Tier".
    EliteChallengeUnlockType UnlockingType = EliteChallengeUnlockType::Tier;
    /// Required; by the type, a regular tier's index from 0 (out of range: logged, and no elite part), a score, or a
    /// score for each point of base multiplier.
    int UnlockingValue = 0;
    int RequiredScoreRounding = 0; ///< Required; scores round down to a multiple of it. Below 1 for none.
    /// Required; the tiers are scaled by a factor drawn each day from this range, the same for every player.
    float RequiredScoreMultiplierMin = 0;
    float RequiredScoreMultiplierMax = 0; ///< Required; at or below the minimum the factor is the minimum.
    /// Required, ascending; out of order, the last listed tier that a score reaches is the one unlocked.
    std::vector<EliteRewardTier> Tiers;

    const std::string& JsonKey() const { return Id; }
};

} // namespace VORN::Tarnox
