/*
 * Moves a chosen start date forward by the monotonic milliseconds counted since the object was
 * made, and rebuilds such a clock from stored data.
 */
#include "records/time/CustomDateTimeClock.h"

#include "records/time/CustomDateTimeClockData.h"
#include "records/time/SerializedDateTime.h"

#include <chrono>

namespace VORN::Tarnox {

// The elapsed count begins anew here, so a restored clock resumes at its starting date, not at the
// time it had reached.
CustomDateTimeClock::CustomDateTimeClock(const CustomDateTimeClockData& data)
    : CustomDateTimeClock(data.StartingDateTime(), data.ActualStartingDateTime()) {}

bool CustomDateTimeClock::Compare(const IDateTimeClock* other) const {
    const auto* custom = dynamic_cast<const CustomDateTimeClock*>(other);
    // Going through SerializedDateTime drops fractions, so starts at 10:00:05.2 and 10:00:05.9
    // match. Null or another kind of clock has already failed the cast.
    return custom && SerializedDateTime(custom->StartingDateTime) == SerializedDateTime(StartingDateTime);
}

int64_t CustomDateTimeClock::GetMilliseconds() {
    // The machine's monotonic clock, which also runs while the game is paused or between frames.
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

std::string CustomDateTimeClock::ToString() const {
    return "StartingDateTime: " + StartingDateTime.ToString(DateTimeFormat) +
           " ActualStartingDateTime: " + ActualStartingDateTime.ToString(DateTimeFormat);
}

} // namespace VORN::Tarnox
