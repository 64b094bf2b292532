/*
 * Extends the popup's button so that, after the base class has handled the press, it also queues
 * navigation to the missions view.
 */
#include "meta/events/missions/screens/FTUEMissionsSlice.h"

#include "core/Reflect.h"
#include "meta/events/missions/MissionsManager.h"
#include "meta/events/missions/screens/MissionDisplayWidget.h"
#include "meta/multipliers/MultiplierIcon.h"
#include "meta/shared/badges/InGameNotificationsManager.h"
#include "meta/store/ModularRewardWidget.h"
#include "profile/ProfileManager.h"
#include "profile/ProfileModel.h"
#include "records/channels/LegacyEventLibrary.h"
#include "ui/UIManager.h"
#include "ui/navigation/Navigation.h"
#include "ui/navigation/NavigationManager.h"
#include "ui/text/BaseLocalized.h"
#include "ui/widgets/VORNButton.h"

namespace VORN::Tarnox {

void FTUEMissionsSlice::ButtonAction() {
    FTUEPopupBase::ButtonAction();
    // The view is named by a string, so a renamed view has to be changed here by hand; the
    // compiler will not notice a mismatch.
    UIManager::Navigation().QueueNavigation("ui_ftue_missions_view");
}
VORN_REFLECT(FTUEMissionsSlice, FTUEPopupBase) {}

} // namespace VORN::Tarnox
