/*
 * Switches its object off at creation if a run is active, which removes the setting from the menu
 * for that object.
 */
#include "meta/menus/settings/DisableSettingItemDuringRun.h"

#include "content/gamedata/GeneralData.h"
#include "core/Reflect.h"
#include "engine/ui/Image.h"
#include "engine/ui/text/TextLabel.h"
#include "meta/challenges/TopRunManager.h"
#include "meta/menus/notifications/DeviceNotificationsManager.h"
#include "meta/social/CloudSaveFlow.h"
#include "profile/ProfileManager.h"
#include "profile/ProfileModel.h"
#include "records/AppManagers.h"
#include "records/channels/LegacyEventLibrary.h"
#include "records/profile/SettingsModel.h"
#include "records/run/RunStatus.h"
#include "services/analytics/privacy/DataProtectionManager.h"
#include "ui/UIManager.h"
#include "ui/localization/LocalizationManager.h"
#include "ui/text/BaseLocalized.h"
#include "ui/widgets/ToggleButton.h"

namespace VORN::Tarnox {

// The run is checked just this once. An object made before a run is not hidden when the run
// starts, and one hidden here is not shown again by this component when the run ends.
void DisableSettingItemDuringRun::OnCreate() {
    if (AppManagers::Run().IsInActiveRun)
        Owner().SetActive(false);
}
VORN_REFLECT(DisableSettingItemDuringRun, Component) {}

} // namespace VORN::Tarnox
