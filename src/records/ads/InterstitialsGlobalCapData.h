#pragma once

#include "records/requirements/RequirementsCollection.h"

namespace VORN::Tarnox {

/// Limits over all interstitials; the first entry whose requirements hold applies.
struct InterstitialsGlobalCapData {
    int SessionCap = 0;  ///< Required. Interstitials for each start of the game; -1 for no limit, 0 or less none.
    int DailyCap = 0;    ///< Required. Interstitials a day; -1 for no limit, 0 or less none.
    int MinInterval = 0; ///< Required. Seconds between two interstitials; 0 or less for no wait.
    Shared<RequirementsCollection> Requirements; ///< Null makes the entry apply to everybody.
};

} // namespace VORN::Tarnox
