#pragma once

#include "core/DateTime.h"

namespace VORN::Tarnox {

/// The rest of a required item after a run, and how dear its next skip is.
struct CooldownItem {
    DateTime LastUsedDateTime; ///< The client's local time at which the rest began; the minimum once skipped.
    int CooldownTime = 0;      ///< Seconds of rest; 0 or less for none.
    /// Which of the item's skip prices is next, from 0; past its last price, a skip has no price in keys.
    int CurrentSkipCooldownCostIndex = 0;
    int NextSkipCooldownCost = 0; ///< Nothing reads it yet.

    DateTime EndTime() const { return LastUsedDateTime.AddSeconds(CooldownTime); }
    bool IsActive(DateTime clientTime) const { return EndTime() > clientTime; }
};

} // namespace VORN::Tarnox
