#include "records/challenges/ChallengeData.h"

#include "core/Text.h"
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

Shared<TimeSlotData> ChallengeSet::TimeSlot() const {
    return KeyReference<TimeSlotData>::Get(TimeSlotId);
}

const std::vector<Shared<ChallengeSetEntry>>& ChallengeSet::Challenges() const {
    return KeyReference<ChallengeSetEntry>::GetArray(_challengesIdsKey, ChallengesIds);
}

TimeSlotStatus ChallengeSet::GetStatus(SlotStatusLookup statusOf) const {
    const Shared<TimeSlotData> slot = TimeSlot();
    return slot ? statusOf(*slot) : TimeSlotStatus();
}

LiveChallengeEntry ChallengeSet::GetChallengeEntry(DateTime date, SlotStatusLookup statusOf) const {
    DateTime start = GetStatus(statusOf).StartTime.ToLocalTime();
    for (const auto& entry : Challenges()) {
        // Without its duration, nothing after an unknown entry can be placed either.
        if (!entry)
            break;
        if (date < start + entry->Duration())
            return {entry, start, nullptr};
        start += entry->Duration();
    }
    return {};
}

DateTime ChallengeSet::GetEndDate(SlotStatusLookup statusOf) const {
    DateTime end = GetStatus(statusOf).StartTime;
    for (const auto& entry : Challenges()) {
        if (entry)
            end += entry->Duration();
    }
    return end;
}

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

void ChallengeDataCollection::RegisterReferences() const {
    TypedKeyReferences::CreateEntry<ChallengeSetEntry>().Register([entries = ChallengeDefinitions] { return entries; });
    TypedKeyReferences::CreateEntry<EliteChallenge>().Register(
        [elites = EliteChallenges]() -> const auto& { return elites; });
}

Shared<ChallengeData> ChallengeDataCollection::GetById(std::string_view challengeId) const {
    return FindRecord(Challenges, [&](const auto& challenge) { return EqualsIgnoreCase(challenge.Id, challengeId); });
}

VORN_ENUM(ChallengeKind, Daily, Meter, City, None);

VORN_REFLECT(ChallengeSet) {
    FIELD(Id, SerializedAs("id"), RequiredAttribute());
    FIELD(TimeSlotId, SerializedAs("timeSlot"), RequiredAttribute(), TypedKeyReference<TimeSlotData>());
    FIELD(ChallengesIds, SerializedAs("challenges"), RequiredAttribute(), ArrayMinItemsAttribute(1),
          TypedKeyReference<ChallengeSetEntry>());
    FIELD(Participation, SerializedAs("participation"));
}

VORN_REFLECT(MultiplierMapping) {
    FIELD(ScoreMultiplierMinimum, SerializedAs("scoreMultiplierMinimum"), RequiredAttribute());
    FIELD(RequirementsMultiplier, SerializedAs("requirementsMultiplier"), RequiredAttribute());
    FIELD(MultiplierRounding, SerializedAs("multiplierRounding"), RequiredAttribute(), MinimumValueAttribute(0));
}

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

VORN_REFLECT(DefaultChallengeHintData) {
    FIELD(HoverboardHint, SerializedAs("hoverboardHint"), RequiredAttribute());
}

VORN_REFLECT(CommonChallengeData) {
    FIELD(DefaultHints, SerializedAs("defaultHints"), RequiredAttribute());
    FIELD(DefaultSkipStageValue, SerializedAs("defaultSkipStageValue"));
    FIELD(MinHoursBetweenChallengesPopups, SerializedAs("minHoursBetweenChallengesPopups"));
    FIELD(SkipCooldownConfiguration, SerializedAs("skipCooldownConfiguration"));
    FIELD(SkipStageConfiguration, SerializedAs("skipStageConfiguration"));
    FIELD(SkipStageCurrency, SerializedAs("skipStageCurrency"));
}

VORN_REFLECT(ChallengeDataCollection) {
    type.Attribute(ValidatableDataAttribute());
    FIELD(Common, SerializedAs("common"), RequiredAttribute());
    FIELD(ChallengeUiCategories, SerializedAs("uiCategories"), RequiredAttribute());
    FIELD(EliteChallenges, SerializedAs("eliteChallenges"), RequiredAttribute());
    FIELD(Challenges, SerializedAs("challenges"), RequiredAttribute());
    FIELD(ChallengeDefinitions, SerializedAs("challengeDefinitions"));
}

} // namespace VORN::Tarnox
