#include "meta/multipliers/AddedScoreMultiplier.h"

#include <functional>
#include <numeric>

namespace VORN::Tarnox {

int TotalValue(AddedScoreMultipliers multipliers) {
    return std::transform_reduce(multipliers.begin(), multipliers.end(), 0, std::plus<>(),
                                 [](const Shared<AddedScoreMultiplier>& multiplier) { return multiplier->Value; });
}

std::string EventScoreMultiplier::GetEventName() const {
    return Events ? Events->GetEventDisplayName(EventId) : std::string();
}

DateTime EventScoreMultiplier::GetExpiryDate() const {
    const TimeSlotStatus status = Events ? Events->GetTimeStatusForEvent(EventId) : TimeSlotStatus::NotHappening;
    return status.Happening ? status.EndTime : DateTime::MinValue();
}

} // namespace VORN::Tarnox
