#pragma once

#include "core/OrderedMap.h"
#include "core/Ref.h"
#include "records/events/SchedulerData.h"
#include "records/events/TimeSlotData.h"

#include <string>

namespace VORN::Tarnox {

/// The slots that begin or end within one minute.
struct NextEventEntry {
    DateTime NextChange;
    Shared<Tarnox::TimeSlotData> MainTimeSlotData; ///< The slot that made the entry; only it is looked at again.
    OrderedMap<std::string, Shared<Tarnox::TimeSlotData>> TimeSlotData;
};

} // namespace VORN::Tarnox
