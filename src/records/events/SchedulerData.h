#pragma once

#include "core/FunctionRef.h"
#include "core/Ref.h"
#include "core/TimeSpan.h"
#include "records/events/TimeSlotData.h"
#include "records/events/TimeSlotStatus.h"

#include <string_view>
#include <vector>

namespace VORN::Tarnox {

/// Gives a time slot's current status; the caller asks the scheduler.
using SlotStatusLookup = FunctionRef<TimeSlotStatus(const TimeSlotData&)>;

/// The game-data section "scheduler".
struct SchedulerData {
    void RegisterReferences();
    const std::vector<Shared<TimeSlotData>>& GetTimeSlots() const { return TimeSlots; }
    const std::vector<Shared<TimeSlotData>>& GetEventTimeSlots() const { return EventBasedTimeSlots; }
    /// A regular slot, else an event-based one, else null.
    Shared<TimeSlotData> GetTimeSlotData(std::string_view id) const;
    Shared<TimeSlotData> GetEventBasedTimeSlotData(std::string_view id) const;

    std::vector<Shared<TimeSlotData>> TimeSlots;           ///< The regular slots.
    std::vector<Shared<TimeSlotData>> EventBasedTimeSlots; ///< The slots that start at a player's event.
};

} // namespace VORN::Tarnox
