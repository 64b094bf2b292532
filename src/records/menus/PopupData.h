#pragma once

#include "records/menus/PopupEntry.h"
#include "records/requirements/RequirementsCollection.h"

#include <vector>

namespace VORN::Tarnox {

struct CrossPromotionPopupEntry;
/// The game-data section "popups". Each list is in order of priority.
struct PopupData {
    int PopupIntervalSeconds = 0; ///< Required. Between any two popups of the queue; 0 or less for none.
    int MaxPopupsPerTime = 0;     ///< Required. How many open from one collection; 0 or less opens none.
    std::vector<Shared<PopupEntry>> PreInterstitialPopups;  ///< Before the home screen's interstitial.
    std::vector<Shared<PopupEntry>> PostInterstitialPopups; ///< After the home screen's interstitial.
    std::vector<Shared<PopupEntry>> EndRunPopups;           ///< On the end-of-run screen.
    std::vector<Shared<CrossPromotionPopupEntry>> CrossPromotionPopups;
};

} // namespace VORN::Tarnox
