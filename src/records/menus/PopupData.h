#pragma once

#include "records/menus/PopupType.h"
#include "records/requirements/RequirementsCollection.h"

#include <string>
#include <vector>

namespace VORN::Tarnox {

struct CrossPromotionPopupEntry;

/// One popup of the queue. A cap of 0 is no cap.
struct PopupEntry {
    PopupType Type = PopupType::None;
    std::string ViewConfig;         ///< The id of the view to open.
    bool RuntimeGroup = false;      ///< May open more than once from one collection.
    float PopupIntervalMinutes = 0; ///< Between two displays of this type.
    int SessionCap = 0;
    int DailyCap = 0;
    int TotalCap = 0;
    Shared<RequirementsCollection> Requirements;
    PopupPlacement Placement = PopupPlacement::None; ///< Of the list that was last scanned; not stored.
};

/// The game-data section "popups". Each list is in order of priority.
struct PopupData {
    int PopupIntervalSeconds = 0; ///< Between any two popups of the queue.
    int MaxPopupsPerTime = 0;
    std::vector<Shared<PopupEntry>> PreInterstitialPopups;
    std::vector<Shared<PopupEntry>> PostInterstitialPopups;
    std::vector<Shared<PopupEntry>> EndRunPopups;
    std::vector<Shared<CrossPromotionPopupEntry>> CrossPromotionPopups;
};

} // namespace VORN::Tarnox
