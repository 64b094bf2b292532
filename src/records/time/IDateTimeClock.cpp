/*
 * Turns stored calendar fields back into a DateTime, falling back to the default for impossible
 * ones such as month 13.
 */
#include "records/time/IDateTimeClock.h"

#include "records/time/SerializedDateTime.h"

namespace VORN::Tarnox {

SerializedDateTime::operator DateTime() const {
    return DateTime::TryCreate(Year, Month, Day, Hour, Minute, Second, DateTimeKind::Unspecified).value_or(DateTime());
}

} // namespace VORN::Tarnox
