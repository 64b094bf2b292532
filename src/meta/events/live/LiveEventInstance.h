#pragma once

#include "core/Ref.h"
#include "records/events/LiveEventData.h"
#include "records/events/SchedulerData.h"

namespace VORN::Tarnox {

/// An event that is happening.
struct LiveEventInstance {
    /// May be null.
    Shared<RecurringLiveEventData> GetCurrentOccurrenceData() const {
        return Data ? Data->GetRecurringData(TimeSlot.Occurrence) : nullptr;
    }

    std::string EventId;
    Shared<LiveEventData> Data;
    TimeSlotStatus TimeSlot;
};

} // namespace VORN::Tarnox
