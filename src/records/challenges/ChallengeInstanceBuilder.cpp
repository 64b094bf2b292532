#include "records/challenges/ChallengeInstanceBuilder.h"

#include "core/EngineLog.h"
#include "core/Format.h"
#include "foundation/random/VornRandom.h"
#include "records/economy/RewardItemData.h"
#include "records/economy/RewardWithFallback.h"
#include "records/requirements/RequirementData.h"
#include "records/requirements/RequirementsCollection.h"

#include <algorithm>
#include <limits>

namespace VORN::Tarnox {
namespace {

Shared<RewardItemData> CloneOf(const Shared<RewardItemData>& reward) {
    return reward ? reward->Clone() : nullptr;
}

/// Claiming multiplies and marks a tier's rewards, so it gets copies of the game data's.
template <class Tier>
Shared<Tier> BuildTier(const RewardTier& data, float multiplier, int rounding) {
    auto tier = New<Tier>();
    tier->RequiredScore =
        ChallengeInstanceBuilder::GetRoundedScoreRequirement(data.RequiredScore, multiplier, rounding);
    tier->AdRequired = data.AdRequired;
    tier->OptionalMultiplier = data.OptionalMultiplier;
    tier->GroupId = data.GroupId;
    for (const auto& reward : data.Rewards)
        tier->Rewards.push_back(
            New<RewardWithFallback>(RewardWithFallback{CloneOf(reward->Reward), CloneOf(reward->FallbackReward)}));
    return tier;
}

} // namespace

int ChallengeInstanceBuilder::GetRoundedScoreRequirement(int baseRequirementScore, float multiplier, int rounding) {
    const int step = std::max(rounding, 1);
    const float steps = static_cast<float>(baseRequirementScore) * multiplier / static_cast<float>(step);
    return step * static_cast<int>(std::clamp<double>(steps, 0, std::numeric_limits<int>::max() / step));
}

Shared<ChallengeInstanceData> ChallengeInstanceBuilder::Build(const ChallengeData& challenge,
                                                              const ChallengeSetEntry& entry, DateTime start) const {
    const MultiplierMapping scale = challenge.GetRequirementsMultiplier(BaseScoreMultiplier);
    auto instance = New<ChallengeInstanceData>();
    instance->ChallengeID = challenge.Id;
    instance->Kind = challenge.Kind;
    instance->Default = challenge.Default;
    instance->TargetCity = challenge.TargetCity;
    instance->RelatedChallenge = challenge.RelatedChallenge;
    instance->MatchmakingId = challenge.MatchmakingId;
    instance->SunsetPeriodInSeconds = challenge.SunsetPeriodInSeconds;

    instance->CurrentSetEntryID = entry.ID;
    instance->StartDate = start;
    instance->EndDate = start + entry.Duration();
    instance->RuleSetId = entry.RuleSetId;
    instance->SuccessParameter = entry.SuccessParameter;
    instance->SuccessBehaviour = entry.SuccessBehaviour;
    instance->GroupRewardUnlockOffset = entry.GroupRewardUnlockOffset;
    instance->ParticipationCost = entry.ParticipationCost;
    instance->Requirements = MergeAllRequirements(challenge, entry);

    instance->MultiplierOnStart = BaseScoreMultiplier;
    instance->RequirementsMultiplier = scale.RequirementsMultiplier;
    instance->RoundingValue = scale.MultiplierRounding;
    for (const RewardTier& data : entry.RewardTiers) {
        const auto tier = BuildTier<RewardTierData>(data, scale.RequirementsMultiplier, scale.MultiplierRounding);
        tier->OriginalRequiredScore = data.RequiredScore;
        tier->IsUnique = data.IsUnique;
        instance->RewardTiers.push_back(tier);
    }
    if (const auto elite = entry.EliteChallenge())
        instance->EliteChallenge = BuildElite(*elite, instance->RewardTiers);
    return instance;
}

Shared<ChallengeRequirements> ChallengeInstanceBuilder::MergeAllRequirements(const ChallengeData& challenge,
                                                                             const ChallengeSetEntry& entry) const {
    auto requirements = New<ChallengeRequirements>();
    requirements->Access = challenge.AccessRequirement;
    requirements->Participation = entry.ParticipationRequirement;
    requirements->Progress = New<RequirementsCollection>();
    if (!challenge.TargetCity.empty()) {
        auto inCity = New<RequirementData>();
        inCity->Type = RequirementType::City;
        inCity->Value =
            challenge.TargetCity == ChallengeInstanceData::DefaultCity ? DefaultCityId : challenge.TargetCity;
        requirements->Progress->Data.push_back(inCity);
    }
    requirements->LastCooldownCostReset = Now;
    requirements->Populate();
    return requirements;
}

Shared<EliteChallengeInstanceData>
ChallengeInstanceBuilder::BuildElite(const EliteChallenge& elite,
                                     const ChallengeInstanceData::Tiers& regularTiers) const {
    auto part = New<EliteChallengeInstanceData>();
    switch (elite.UnlockingType) {
    case EliteChallengeUnlockType::Tier:
        if (elite.UnlockingValue < 0 || elite.UnlockingValue >= std::ssize(regularTiers)) {
            EngineLog::Error(Format("Elite challenge {0} unlocks at tier {1}, which does not exist", elite.Id,
                                    elite.UnlockingValue));
            return nullptr;
        }
        part->UnlockingValue = regularTiers[elite.UnlockingValue]->RequiredScore;
        break;
    case EliteChallengeUnlockType::Score: part->UnlockingValue = elite.UnlockingValue; break;
    case EliteChallengeUnlockType::MultipliedScore:
        part->UnlockingValue = BaseScoreMultiplier * elite.UnlockingValue;
        break;
    }
    part->Id = elite.Id;
    part->ReviveHint = elite.ReviveHint;
    part->MilestoneDisplayData = elite.MilestoneDisplayData;

    // Seeded by the date, so that all players get the same goals on one day.
    const float factor =
        VornRandom(Now.Date().Ticks()).Range(elite.RequiredScoreMultiplierMin, elite.RequiredScoreMultiplierMax);
    for (const EliteRewardTier& data : elite.Tiers) {
        const auto tier = BuildTier<EliteRewardTierData>(data, factor, elite.RequiredScoreRounding);
        tier->Label = data.Label;
        part->RewardTiers.push_back(tier);
    }
    return part;
}

} // namespace VORN::Tarnox
