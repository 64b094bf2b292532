#pragma once

#include "core/DateTime.h"
#include "records/challenges/MilestoneDisplayData.h"
#include "records/economy/Currency.h"
#include "records/economy/RewardItemData.h"
#include "records/requirements/RequirementsCollection.h"
#include "json/JsonAttributes.h"

#include <string>
#include <vector>

namespace VORN::Tarnox {

/// What a run must collect: over the whole run, only on a board, or only off one.
enum class ChallengeSuccessParameter { Score, Coins, ScoreOnBoard, ScoreRunning, CoinsOnBoard, CoinsRunning };

/// Whether the best run counts, or all runs add up.
enum class ChallengeSuccessBehaviour { SingleRun, Sum };

/// What an elite challenge's unlocking value is: a tier's index, a score, or a score for each point of multiplier.
enum class EliteChallengeUnlockType { Tier, Score, MultipliedScore };

struct RewardTier {
    int RequiredScore = 0; ///< Before the requirement multiplier.
    bool AdRequired = false;
    int OptionalMultiplier = 0; ///< Above 0 the ad is optional, and multiplies the rewards by this.
    int GroupId = 0;            ///< Its stage.
    bool IsUnique = false;
    std::vector<Shared<RewardWithFallback>> Rewards;
};

struct EliteRewardTier : RewardTier {
    std::string Label; ///< A text key.
};

/// Harder tiers that a challenge offers once the player has done well enough.
struct EliteChallenge {
    std::string Id;
    std::string ReviveHint; ///< The last part of a text key.
    Shared<Tarnox::MilestoneDisplayData> MilestoneDisplayData;
    EliteChallengeUnlockType UnlockingType = EliteChallengeUnlockType::Tier;
    int UnlockingValue = 0;
    int RequiredScoreRounding = 0;        ///< Below 1 for none.
    float RequiredScoreMultiplierMin = 0; ///< The tiers are scaled by a factor drawn each day from this range.
    float RequiredScoreMultiplierMax = 0;
    std::vector<EliteRewardTier> Tiers; ///< Ascending.

    const std::string& JsonKey() const { return Id; }
};

/// The price of access to a challenge's city.
struct ParticipationCost {
    float Duration = 0; ///< Hours.
    Shared<Currency> Cost;

    bool IsFreeAccess() const { return !Cost || Cost->CurrencyType == CurrencyType::None || Cost->Value == 0; }
};

/// The goals and rewards of one running period of a challenge.
struct ChallengeSetEntry {
    std::string ID;
    std::string EliteChallengeId;
    std::string RuleSetId;
    ChallengeSuccessParameter SuccessParameter = ChallengeSuccessParameter::Score;
    ChallengeSuccessBehaviour SuccessBehaviour = ChallengeSuccessBehaviour::SingleRun;
    std::vector<RewardTier> RewardTiers; ///< Ascending.
    int DurationHours = 24;
    std::vector<int> GroupRewardUnlockOffset; ///< For each stage, the hours after the start at which it opens.
    Shared<Tarnox::ParticipationCost> ParticipationCost;
    Shared<RequirementsCollection> ParticipationRequirement;

    const std::string& JsonKey() const { return ID; }
    TimeSpan Duration() const { return TimeSpan::FromHours(DurationHours); }
    /// Null without one.
    Shared<Tarnox::EliteChallenge> EliteChallenge() const;
};

} // namespace VORN::Tarnox
