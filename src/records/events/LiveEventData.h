#pragma once

#include "core/Ref.h"
#include "records/events/RecurringLiveEventData.h"
#include "records/powers/MutatorData.h"
#include "records/world/SpawnSetData.h"

#include <string>
#include <vector>

namespace VORN::Tarnox {

struct LootTableOverride;
struct TimeSlotData;

/// A change to the game that lasts while its time slot is happening; the game-data processing applies it, and the
/// next processing after its end takes it back.
struct LiveEventData {
    std::string TimeSlotId; ///< Required; a time slot's id, which the scheduler watches; an unknown one never happens.
    std::string EventGroupId;     ///< Its group; the daily events' makes it a day's event.
    std::string NotificationText; ///< A text key: the reminder on a day it happens.
    /// A text key, shown with the event's score multipliers; empty gives a daily event "dailyEvents.<id>.fullName"
    /// and any other event no name.
    std::string DisplayNameKey;
    std::string DescriptionKey;                ///< A text key.
    Shared<Tarnox::SpawnSetData> SpawnSetData; ///< Spawned in runs while it happens; null for none.
    /// Of a jackpot event: mega, then super mega; each holds while the event happens.
    std::vector<Shared<LootTableOverride>> LootTableOverrides;
    /// One or more, used in turn by occurrence; an empty list brings none of what they hold.
    std::vector<Shared<RecurringLiveEventData>> RecurringData;
    std::vector<MutatorData> Mutators; ///< Added to runs while it happens; may be empty.

    Shared<TimeSlotData> TimeSlot() const;
    /// Null when the event has none.
    Shared<RecurringLiveEventData> GetRecurringData(int occurrenceIndex) const;
};

} // namespace VORN::Tarnox
