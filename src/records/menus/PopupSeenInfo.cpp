/*
 * Keeps the display counts of one popup for the day, the session and for good, and maps the stored
 * ones to JSON.
 */
#include "records/menus/PopupSeenInfo.h"

#include "core/Format.h"
#include "core/Reflect.h"
#include "json/SerializedAs.h"

namespace VORN::Tarnox {

void PopupSeenInfo::CheckIfNeedsDailyReset(DateTime time) {
    if (time.DayOfYear() != LastSeenTime.DayOfYear())
        DailyTimesSeen = 0;
}

void PopupSeenInfo::SetSeenAt(DateTime time) {
    // Must run before LastSeenTime is overwritten, or the days would match and the count would run
    // on. From day 40 with 3 displays to day 41, it drops to 0 and ends at 1.
    CheckIfNeedsDailyReset(time);
    LastSeenTime = time;
    ++TotalTimesSeen;
    ++DailyTimesSeen;
    ++SessionTimesSeen;
}

std::string PopupSeenInfo::ToString() const {
    return Format("{0} - {1}, {2}, {3}", LastSeenTime, TotalTimesSeen, DailyTimesSeen, SessionTimesSeen);
}

VORN_REFLECT(PopupSeenInfo) {
    FIELD(LastSeenTime, SerializedAs("lastSeenTime"));
    FIELD(TotalTimesSeen, SerializedAs("totalTimesSeen"));
    FIELD(DailyTimesSeen, SerializedAs("dailyTimesSeen"));
}

} // namespace VORN::Tarnox
