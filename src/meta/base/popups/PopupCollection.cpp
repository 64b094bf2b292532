/*
 * Holds the popups found eligible at one moment and opens them one call at a time. Add appends in
 * call order, so the first match of a placement is the earliest one added; each opening goes
 * through PopupManager and uses up one of the allowed displays.
 */
#include "meta/base/popups/PopupCollection.h"

#include "content/gamedata/GameDataManager.h"
#include "meta/base/popups/CustomPopupRequirementDataDeletionRequest.h"
#include "meta/base/popups/PopupManager.h"
#include "meta/base/popups/PopupOpeningDataDeletionRequest.h"
#include "profile/ProfileManager.h"
#include "profile/ProfileModel.h"
#include "records/AppCore.h"
#include "records/AppManagers.h"
#include "records/menus/UISeenModel.h"
#include "records/requirements/RequirementsFactory.h"
#include "records/time/AppTime.h"
#include "services/analytics/attribution/AppUserAttribution.h"
#include "ui/UIManager.h"

namespace VORN::Tarnox {

void PopupCollection::Add(std::span<const Shared<PopupEntry>> popups, PopupPlacement placement) {
    for (const Shared<PopupEntry>& entry : popups)
        _eligiblePopups.push_back({entry->Type, entry->RuntimeGroup, placement});
}

bool PopupCollection::TryOpenFirstOfPlacement(PopupPlacement placement) {
    const auto first = std::ranges::find(_eligiblePopups, placement, &PopupPlacementType::Placement);
    if (_maxPopupsToShow <= 0 || first == _eligiblePopups.end())
        return false;

    PopupManager& popups = AppManagers::Popups();
    popups.ShowSpecific(*first);
    --_maxPopupsToShow;
    // A RuntimeGroup entry stays for another opening while its custom condition still holds. With
    // a maximum of 2 it can thus open twice; any other entry goes after one.
    if (!first->RuntimeGroup || !popups.Validate(placement, first->Type))
        _eligiblePopups.erase(first);
    return true;
}

} // namespace VORN::Tarnox
