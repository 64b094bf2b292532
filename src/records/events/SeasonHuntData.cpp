/*
 * Turns a season's parts and repeating data into one run of numbered tiers. Indexes below the
 * regular count read a flattened list of all parts' rewards; higher ones go to the fixed tiers,
 * and past those a tier is computed from the repeating step. The flattened list is built on first
 * use and kept, so the parts must be complete before any tier is asked for.
 */
#include "records/events/SeasonHuntData.h"

#include "core/EngineLog.h"
#include "core/Format.h"
#include "records/content/KeyReference.h"
#include "records/content/TypedKeyReferenceAttribute.h"
#include "records/content/TypedKeyReferences.h"
#include "json/SerializedAs.h"
#include "json/schema/ArrayMinItemsAttribute.h"
#include "json/schema/RequiredAttribute.h"

namespace VORN::Tarnox {

Shared<TimeSlotData> SeasonHuntData::TimeSlot() const {
    return KeyReference<TimeSlotData>::Get(TimeSlotId);
}

const std::vector<Shared<SeasonHuntRewardData>>& SeasonHuntData::RewardsForRegularTiers() const {
    if (_regularTiers.empty()) {
        // Part order sets the tier numbers: with parts of 3 and 2 rewards, the second part starts
        // at index 3.
        for (const auto& part : SeasonParts)
            _regularTiers.insert(_regularTiers.end(), part->Rewards.begin(), part->Rewards.end());
    }
    return _regularTiers;
}

// The base from which repeating tiers count on. Without fixed tiers it is the last part's total,
// so the hunt then needs at least one part.
int SeasonHuntData::GetLastFixedTierRequirement() const {
    if (RepeatingTierData && !RepeatingTierData->FixedTiers.empty())
        return RepeatingTierData->FixedTiers.back()->TokensRequired;
    return GetLastPart()->TotalTokens;
}

// A negative index takes the regular branch, where at() throws. Past the regular tiers the result
// is null if the hunt has no repeating data.
Shared<SeasonHuntRewardData> SeasonHuntData::GetRewardDataForTier(int index) const {
    return index < NumberOfNonRepeatingTiers() ? RewardsForRegularTiers().at(index)
                                               : GetRewardDataForRepeatingTier(index);
}

Shared<SeasonHuntRewardData> SeasonHuntData::GetRewardDataForRepeatingTier(int index) const {
    const int regularTiers = NumberOfNonRepeatingTiers();
    if (index < regularTiers) {
        EngineLog::Warning(Format("Attempting to get repeating tier data for index {0} when we have {1} regular tiers. "
                                  "Hunt time slot id {2}. Should never happen",
                                  index, regularTiers, TimeSlotId));
        return nullptr;
    }
    if (!RepeatingTierData)
        return nullptr;

    const auto& fixedTiers = RepeatingTierData->FixedTiers;
    // With 10 regular and 2 fixed tiers, index 10 gives -2 and reads fixed tier 0, while index 12
    // gives 0, the first repetition.
    const int repetition = index - regularTiers - static_cast<int>(fixedTiers.size());
    if (repetition < 0)
        return fixedTiers[index - regularTiers];

    const SeasonHuntRewardData& repeated = *RepeatingTierData->IncrementallyRepeatingTier;
    // A new record, because the shared one holds the step and must keep it. Only the rewards are
    // taken over; the other fields keep their defaults.
    auto tier = New<SeasonHuntRewardData>();
    tier->TierRewards = repeated.TierRewards;
    // The first repetition already lies one step past the last fixed tier: after 500 with a step
    // of 100, repetition 0 needs 600 and repetition 1 needs 700.
    tier->TokensRequired = GetLastFixedTierRequirement() + (repetition + 1) * repeated.TokensRequired;
    return tier;
}

// The flattened tier list has no key, as it is derived from the parts.
VORN_REFLECT(SeasonHuntData) {
    FIELD(TimeSlotId, SerializedAs("timeSlot"), RequiredAttribute(), TypedKeyReference<TimeSlotData>());
    FIELD(SeasonTokenId, SerializedAs("seasonTokenId"), RequiredAttribute());
    FIELD(CrewBonus, SerializedAs("crewBonus"));
    FIELD(SeasonParts, SerializedAs("seasonParts"), RequiredAttribute());
    FIELD(RepeatingTierData, SerializedAs("repeatingTierData"), RequiredAttribute());
    FIELD(UIColors, SerializedAs("uiColors"), ArrayMinItemsAttribute(1));
    FIELD(CurrencyVisualsId, SerializedAs("currencyVisualsId"));
}

} // namespace VORN::Tarnox
