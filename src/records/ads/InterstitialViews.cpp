/*
 * Counts interstitials per day and per session, with the time of the last one.
 */
#include "records/ads/InterstitialViews.h"

#include "core/Reflect.h"
#include "json/SerializedAs.h"

namespace VORN::Tarnox {

void InterstitialViews::ShowNow(DateTime nowTime) {
    ++DailyShowCount;
    ++SessionShowCount;
    LastTimeShown = nowTime;
}

void InterstitialViews::Reset() {
    DailyShowCount = 0;
    // The earliest date also ends any wait for the global interval.
    LastTimeShown = DateTime::MinValue();
}

VORN_REFLECT(InterstitialViews) {
    FIELD(DailyShowCount, SerializedAs("dailyShowCount"));
    FIELD(SessionShowCount);
    FIELD(LastTimeShown, SerializedAs("lastTimeShown"));
}

} // namespace VORN::Tarnox
