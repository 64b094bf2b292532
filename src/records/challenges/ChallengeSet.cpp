/*
 * Finds the entry of a set that is live at a date by laying the entries end to end from the start
 * of the set's time slot. The ids resolve through KeyReference, and the slot's status comes from
 * the caller's statusOf, so nothing here reads a clock itself. An unknown slot gives a default
 * status, without a call to statusOf.
 */
#include "records/challenges/ChallengeSet.h"

#include "core/Reflect.h"
#include "records/content/TypedKeyReferenceAttribute.h"
#include "json/SerializedAs.h"
#include "json/schema/ArrayMinItemsAttribute.h"
#include "json/schema/RequiredAttribute.h"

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
        // Only the end is tested, and it is exclusive. With durations of 24 and 48 hours, a date
        // 30 hours in fails 30 < 24, start moves on to hour 24, and 30 < 72 picks the second
        // entry.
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

VORN_REFLECT(ChallengeSet) {
    FIELD(Id, SerializedAs("id"), RequiredAttribute());
    FIELD(TimeSlotId, SerializedAs("timeSlot"), RequiredAttribute(), TypedKeyReference<TimeSlotData>());
    FIELD(ChallengesIds, SerializedAs("challenges"), RequiredAttribute(), ArrayMinItemsAttribute(1),
          TypedKeyReference<ChallengeSetEntry>());
    FIELD(Participation, SerializedAs("participation"));
}

} // namespace VORN::Tarnox
