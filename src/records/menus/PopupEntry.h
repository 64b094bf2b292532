#pragma once

#include "records/menus/PopupType.h"
#include "records/requirements/RequirementsCollection.h"

#include <string>

namespace VORN::Tarnox {

/// One popup of the queue. A cap of 0 is no cap.
struct PopupEntry {
    /// Required, by name; picks its opening and its counts. One without an opening never shows; unknown is None.
    PopupType Type = PopupType::None;
    /// The id of the view that a plain popup (rate us, cloud save, connect, update, season over) opens.
    std::string ViewConfig;
    bool RuntimeGroup = false;      ///< May open more than once from one collection, while its own check still holds.
    float PopupIntervalMinutes = 0; ///< Between two displays of this type; 0 or less for none.
    int SessionCap = 0;             ///< Displays for each start of the game; 0 for no cap, below 0 never shows.
    int DailyCap = 0;               ///< Displays a day; 0 for no cap, below 0 never shows.
    int TotalCap = 0;               ///< Displays for good; 0 for no cap, below 0 never shows.
    Shared<RequirementsCollection> Requirements;     ///< Null lets it show.
    PopupPlacement Placement = PopupPlacement::None; ///< Of the list that was last scanned; not stored.
};

} // namespace VORN::Tarnox
