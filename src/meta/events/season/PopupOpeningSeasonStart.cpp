/*
 * Fills the state of the season's opening popup from the current hunt and queues the entry's view
 * with it.
 */
#include "meta/events/season/PopupOpeningSeasonStart.h"

#include "meta/base/popups/PopupManager.h"
#include "meta/economy/season/SeasonHuntPanelStateInfo.h"
#include "meta/events/cities/CitiesManager.h"
#include "meta/events/cities/WelcomeCityPopupSlice.h"
#include "meta/events/cities/WelcomeCityPopupStateInfo.h"
#include "meta/events/season/SeasonHuntManager.h"
#include "records/AppManagers.h"
#include "ui/UIManager.h"

namespace VORN::Tarnox {

void PopupOpeningSeasonStart::Open(const PopupEntry& entry) {
    // A shared copy, which keeps the hunt alive while its token and end time are read, even if the
    // manager moves on to another.
    const Shared<SeasonHunt> hunt = AppManagers::SeasonHunt().CurrentSeasonHunt;
    if (!hunt || !hunt->Data)
        return;
    auto info = New<WelcomeCityPopupStateInfo>();
    info->CityId = AppManagers::Cities().GetFeaturedOrBuiltIn();
    info->TokenVisualsId = hunt->TokenId();
    info->EndSeasonTime = hunt->TimeSlot.EndTime;
    UIManager::Navigation().QueueNavigation(entry.ViewConfig, std::move(info));
}

} // namespace VORN::Tarnox
