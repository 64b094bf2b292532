#include "records/time/CustomDateTimeClock.h"

#include "core/Time.h"
#include "records/time/CustomDateTimeClockData.h"
#include "records/time/SerializedDateTime.h"

namespace VORN::Tarnox {

CustomDateTimeClock::CustomDateTimeClock(const CustomDateTimeClockData& data)
    : CustomDateTimeClock(data.StartingDateTime(), data.ActualStartingDateTime()) {}

bool CustomDateTimeClock::Compare(const IDateTimeClock* other) const {
    const auto* custom = dynamic_cast<const CustomDateTimeClock*>(other);
    return custom && SerializedDateTime(custom->StartingDateTime) == SerializedDateTime(StartingDateTime);
}

int64_t CustomDateTimeClock::GetMilliseconds() {
    return static_cast<int64_t>(Time::RealTime() * 1000);
}

std::string CustomDateTimeClock::ToString() const {
    return "StartingDateTime: " + StartingDateTime.ToString(DateTimeFormat) +
           " ActualStartingDateTime: " + ActualStartingDateTime.ToString(DateTimeFormat);
}

} // namespace VORN::Tarnox
