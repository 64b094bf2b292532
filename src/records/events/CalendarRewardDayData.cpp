/*
 * Ties a calendar day's number, rewards and special flag to the JSON keys that hold them.
 */
#include "records/events/CalendarRewardDayData.h"

#include "core/Reflect.h"
#include "json/SerializedAs.h"

namespace VORN::Tarnox {

VORN_REFLECT(CalendarRewardDayData) {
    FIELD(Day, SerializedAs("day"));
    FIELD(Rewards, SerializedAs("rewards"));
    FIELD(IsSpecial, SerializedAs("isSpecial"));
}

} // namespace VORN::Tarnox
