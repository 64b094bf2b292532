#pragma once

#include "core/TimeSpan.h"
#include "records/challenges/EliteChallenge.h"
#include "records/challenges/ParticipationCost.h"
#include "records/challenges/RewardTier.h"
#include "records/requirements/RequirementsCollection.h"
#include "json/JsonKey.h"

#include <string>
#include <vector>

namespace VORN::Tarnox {

/// What a run must collect: over the whole run, only on a board, or only off one.
enum class ChallengeSuccessParameter { Score, Coins, ScoreOnBoard, ScoreRunning, CoinsOnBoard, CoinsRunning };

/// Whether the best run counts, or all runs add up.
enum class ChallengeSuccessBehaviour { SingleRun, Sum };

/// The goals and rewards of one running period of a challenge.
struct ChallengeSetEntry {
    std::string ID;               ///< The section's key, which sets and fallbacks name. Copied into each instance.
    std::string EliteChallengeId; ///< An elite challenge's id; empty or unknown for no elite part.
    std::string RuleSetId;        ///< Copied into each instance.
    /// Required: "Score", "Coins", "ScoreOnBoard" and so on; an unknown name reads as "Score".
    ChallengeSuccessParameter SuccessParameter = ChallengeSuccessParameter::Score;
    /// Required: "SingleRun" or "Sum"; an unknown name reads as "SingleRun".
    ChallengeSuccessBehaviour SuccessBehaviour = ChallengeSuccessBehaviour::SingleRun;
    /// Required, one or more, ascending; out of order, the next and previous targets come out wrong.
    std::vector<RewardTier> RewardTiers;
    /// 1 or more; an entry of 0 or less is never live, and a negative one pulls the entries after it earlier.
    int DurationHours = 24;
    /// For each stage, the hours after the start at which it opens; empty for no stages. A stage past it opens at once.
    std::vector<int> GroupRewardUnlockOffset;
    Shared<Tarnox::ParticipationCost> ParticipationCost; ///< May be absent for free access. Copied into each instance.
    /// May be absent; the characters and boards that a run needs, with their rests and skip prices in its "meta".
    Shared<RequirementsCollection> ParticipationRequirement;

    const std::string& JsonKey() const { return ID; }
    TimeSpan Duration() const { return TimeSpan::FromHours(DurationHours); }
    /// Null without one.
    Shared<Tarnox::EliteChallenge> EliteChallenge() const;
};

} // namespace VORN::Tarnox
