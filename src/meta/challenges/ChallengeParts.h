/*
 * Gives the manager's sources one way to reach the challenge game data and one test for elite
 * rewards waiting to be claimed.
 */
#pragma once

#include "content/gamedata/GameDataManager.h"
#include "records/challenges/ChallengeData.h"
#include "records/challenges/ChallengeDataCollection.h"
#include "records/challenges/ChallengeInstanceData.h"

#include <algorithm>

/// What the challenge manager's source files share; for those files alone.
namespace VORN::Tarnox::ChallengeParts {

inline Shared<ChallengeDataCollection> GameData() {
    return GameDataManager::Instance().Challenges();
}

inline bool HasUnclaimedEliteTier(const ChallengeInstanceData& instance) {
    // The joined test comes first because the next operand dereferences EliteChallenge; null tiers
    // are skipped.
    return instance.HasJoinedEliteChallenge() &&
           std::ranges::any_of(instance.EliteChallenge->RewardTiers,
                               [](const auto& tier) { return tier && tier->State == RewardState::Unclaimed; });
}

} // namespace VORN::Tarnox::ChallengeParts
