#pragma once

#include "core/TimeSpan.h"
#include "records/challenges/MilestoneDisplayData.h"
#include "records/economy/Currency.h"
#include "records/economy/RewardItemData.h"
#include "records/requirements/RequirementsCollection.h"
#include "json/JsonKey.h"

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
    /// Required, 1 or more, before the requirement multiplier; the player's copy never goes below 0.
    int RequiredScore = 0;
    bool AdRequired = false;    ///< The player watches an ad to claim it (or may, with an optional multiplier).
    int OptionalMultiplier = 0; ///< Above 0 the ad is optional, and multiplies the rewards by this; else ignored.
    int GroupId = 0;            ///< Its stage, from 0; the highest one sets the number of stages.
    bool IsUnique = false;      ///< Copied into each instance; nothing else reads it yet.
    /// Required, one or more; each is copied into the instance. With none the tier grants nothing.
    std::vector<Shared<RewardWithFallback>> Rewards;
};

struct EliteRewardTier : RewardTier {
    std::string Label; ///< Required; a text key.
};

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

/// The price of access to a challenge's city.
struct ParticipationCost {
    float Duration = 0;    ///< Hours of access that one payment buys; nothing reads it yet.
    Shared<Currency> Cost; ///< Required; absent, of no currency, or of 0: access is free.

    bool IsFreeAccess() const { return !Cost || Cost->CurrencyType == CurrencyType::None || Cost->Value == 0; }
};

/// The goals and rewards of one running period of a challenge.
struct ChallengeSetEntry {
    std::string ID;               ///< The section's key, which sets and fallbacks name. Copied into each instance.
    std::string EliteChallengeId; ///< An elite challenge's id; empty or unknown for no elite part.
    std::string RuleSetId;        ///< Copied into each instance; nothing reads it yet.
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
