#pragma once

#include "records/profile/ModelBase.h"

namespace VORN::Tarnox {

struct InterstitialViews {
    int DailyShowCount = 0;   ///< Interstitials shown today; checked against the global daily cap.
    int SessionShowCount = 0; ///< Interstitials shown in this start of the game; cleared at each start.
    /// Of the last interstitial; the next waits the global interval, unless this is in the future.
    DateTime LastTimeShown;

    void ShowNow(DateTime nowTime);
    /// The daily reset: the session count stays.
    void Reset();
};

} // namespace VORN::Tarnox
