#include "records/challenges/ChallengeData.h"

#include "foundation/collections/FindRecord.h"
#include "records/content/TypedKeyReferenceAttribute.h"
#include "records/requirements/RequirementsFactory.h"
#include "json/EnumAsString.h"
#include "json/SerializedAs.h"
#include "json/schema/ArrayMinItemsAttribute.h"
#include "json/schema/MinimumValueAttribute.h"
#include "json/schema/RequiredAttribute.h"
#include "json/schema/ValidatableDataAttribute.h"

namespace VORN::Tarnox {

LiveChallengeEntry ChallengeData::GetChallengeEntryForDate(DateTime date, SlotStatusLookup statusOf,
                                                           SlotStatusLookup lastOccurrenceOf) const {
    const Shared<ChallengeSet> set = GetChallengeSetForDate(date, statusOf);
    if (!set)
        return GetFallBackChallenge(date, lastOccurrenceOf);
    LiveChallengeEntry live = set->GetChallengeEntry(date, statusOf);
    live.Set = set;
    return live;
}

Shared<ChallengeSet> ChallengeData::GetChallengeSetForDate(DateTime date, SlotStatusLookup statusOf) const {
    return FindRecord(SeasonChallengeSets, [&](const ChallengeSet& set) {
        const TimeSlotStatus status = set.GetStatus(statusOf);
        return status.StartTime <= date && date <= status.EndTime;
    });
}

LiveChallengeEntry ChallengeData::GetFallBackChallenge(DateTime date, SlotStatusLookup lastOccurrenceOf) const {
    const std::optional<DateTime> anchor = GetLatestChallengeSetEndDate(lastOccurrenceOf);
    const auto& fallbacks = FallbackChallenges();
    if (!anchor || fallbacks.empty())
        return {};
    const int days = (date - *anchor).Days();
    if (days < 0)
        return {};
    // The anchor's reading stands for the same reading of the device's clock: the day's entry begins at local
    // midnight, and is kept as local time so that saving and loading the instance leaves it there.
    return {fallbacks[days % fallbacks.size()], anchor->AddDays(days).WithKind(DateTimeKind::Local), nullptr};
}

std::optional<DateTime> ChallengeData::GetLatestChallengeSetEndDate(SlotStatusLookup lastOccurrenceOf) const {
    if (SeasonChallengeSets.empty())
        return std::nullopt;
    return SeasonChallengeSets.back()->GetEndDate(lastOccurrenceOf);
}

const std::vector<Shared<ChallengeSetEntry>>& ChallengeData::FallbackChallenges() const {
    return KeyReference<ChallengeSetEntry>::GetArray(_fallbackChallengesIdsKey, FallbackChallengesIds);
}

MultiplierMapping ChallengeData::GetRequirementsMultiplier(int baseScoreMultiplier) const {
    const Tarnox::MultiplierMapping* best = nullptr;
    for (const auto& row : MultiplierMapping) {
        if (row.ScoreMultiplierMinimum <= baseScoreMultiplier &&
            (!best || row.ScoreMultiplierMinimum > best->ScoreMultiplierMinimum))
            best = &row;
    }
    return best ? *best : Tarnox::MultiplierMapping{.RequirementsMultiplier = 1};
}

bool ChallengeData::VisibilityRequirementValidate() const {
    return RequirementsFactory::Validate(VisibilityRequirement, true);
}

VORN_ENUM(ChallengeKind, Daily, Meter, City, None);

VORN_REFLECT(ChallengeData) {
    FIELD(Id, SerializedAs("id"), JsonKey());
    FIELD(Kind, SerializedAs("kind"), EnumAsString());
    FIELD(TargetCity, SerializedAs("targetCity"));
    FIELD(RelatedChallenge, SerializedAs("relatedChallenge"));
    FIELD(MilestoneDisplayData, SerializedAs("milestone"));
    FIELD(SeasonChallengeSets, SerializedAs("seasonChallengeSets"));
    FIELD(FallbackChallengesIds, SerializedAs("fallbackChallenges"), ArrayMinItemsAttribute(1),
          TypedKeyReference<ChallengeSetEntry>());
    FIELD(MultiplierMapping, SerializedAs("multiplierMapping"), ArrayMinItemsAttribute(1));
    FIELD(MatchmakingId, SerializedAs("matchmakingId"));
    FIELD(ChallengeEnabled, SerializedAs("challengeEnabled"), RequiredAttribute());
    FIELD(Default, SerializedAs("default"));
    FIELD(AccessRequirement, SerializedAs("accessRequirement"));
    FIELD(VisibilityRequirement, SerializedAs("visibilityRequirement"));
    FIELD(SunsetPeriodInSeconds, SerializedAs("sunsetPeriod"));
    FIELD(UI, SerializedAs("ui"));
    FIELD(CooldownSkipCost, SerializedAs("cooldownSkipCost"));
}

} // namespace VORN::Tarnox
