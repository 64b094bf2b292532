#pragma once

#include "records/profile/ModelBase.h"

#include <string>

namespace VORN::Tarnox {

/// How often a popup was shown.
struct PopupSeenInfo {
    DateTime LastSeenTime;    ///< Of the last display; a daily count holds only on its day of the year.
    int TotalTimesSeen = 0;   ///< Displays for good; checked against the popup's total cap.
    int DailyTimesSeen = 0;   ///< On the day of LastSeenTime; checked against the daily cap.
    int SessionTimesSeen = 0; ///< Since the game started; not stored.

    /// Compares the day of the year only.
    void CheckIfNeedsDailyReset(DateTime time);
    /// Counts a display; the caller saves.
    void SetSeenAt(DateTime time);
    std::string ToString() const;
};

} // namespace VORN::Tarnox
