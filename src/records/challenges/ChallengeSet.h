#pragma once

#include "core/DateTime.h"
#include "records/challenges/ChallengeSetEntry.h"
#include "records/content/KeyReference.h"
#include "records/content/TypedKeyReferences.h"
#include "records/events/SchedulerData.h"
#include "records/events/TimeSlotData.h"
#include "records/events/TimeSlotStatus.h"
#include "records/requirements/RequirementsCollection.h"

#include <string>
#include <vector>

namespace VORN::Tarnox {

class ChallengeSet;

/// The entry that is live at some date.
struct LiveChallengeEntry {
    Shared<ChallengeSetEntry> Entry; ///< Null when there is none.
    DateTime Start;
    Shared<ChallengeSet> Set; ///< Null for a fallback entry.
};

/// Entries that follow each other inside a time slot.
class ChallengeSet {
public:
    Shared<TimeSlotData> TimeSlot() const;
    /// Null at each unknown id.
    const std::vector<Shared<ChallengeSetEntry>>& Challenges() const;
    /// Its slot's status; not happening for an unknown slot.
    TimeSlotStatus GetStatus(SlotStatusLookup statusOf) const;
    /// None once the entries have run out.
    LiveChallengeEntry GetChallengeEntry(DateTime date, SlotStatusLookup statusOf) const;
    /// When its last entry ends.
    DateTime GetEndDate(SlotStatusLookup statusOf) const;

    std::string Id; ///< Required; nothing reads it yet.
    /// Required; a scheduler time slot's id. An unknown one never happens, so the set is never live.
    std::string TimeSlotId;
    /// Required, one or more entry ids, run one after another from the slot's start; an unknown id ends the set there.
    std::vector<std::string> ChallengesIds;
    Shared<RequirementsCollection> Participation; ///< May be absent; nothing reads it yet.

private:
    ReferenceCacheKey _challengesIdsKey;
};

} // namespace VORN::Tarnox
