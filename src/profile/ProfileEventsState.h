#pragma once

#include "records/events/SchedulerData.h"
#include "records/events/TimeSlotStatus.h"

#include <string>

namespace VORN::Tarnox {

/// What merging a cloud copy or importing an old save must know of the live events, asked at that moment. The meta
/// game implements it; the profile manager is made with one. Main thread only.
class IProfileEventsState {
public:
    virtual ~IProfileEventsState() = default;

    /// The current season hunt's id, having set the hunt up if it was not yet; empty when no hunt is on.
    virtual std::string GetSeasonIdIfExists() = 0;
    /// The number of today's word in the word hunt; 0 when the hunt is not on.
    virtual int GetCurrentWordIndex() const = 0;
    /// The occurrence of the event that runs the character hunt now; not happening when none does.
    virtual TimeSlotStatus GetCharacterHuntTimeStatus() const = 0;
};

} // namespace VORN::Tarnox
