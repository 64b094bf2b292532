/*
 * Asks the live events for the name and end at each call, so the answers follow the event's
 * present state, not its state at creation.
 */
#include "meta/multipliers/EventScoreMultiplier.h"

#include <numeric>

namespace VORN::Tarnox {

std::string EventScoreMultiplier::GetEventName() const {
    return Events ? Events->GetEventDisplayName(EventId) : std::string();
}

DateTime EventScoreMultiplier::GetExpiryDate() const {
    const TimeSlotStatus status = Events ? Events->GetTimeStatusForEvent(EventId) : TimeSlotStatus::NotHappening;
    return status.Happening ? status.EndTime : DateTime::MinValue();
}

} // namespace VORN::Tarnox
