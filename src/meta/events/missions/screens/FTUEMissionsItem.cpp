/*
 * Adds one veto to the popup's usual conditions, read from the missions model of the current
 * profile.
 */
#include "meta/events/missions/screens/FTUEMissionsItem.h"

#include "core/Reflect.h"
#include "meta/events/achievements/AchievementsManager.h"
#include "meta/events/missions/MissionsManager.h"
#include "meta/events/missions/screens/MissionDisplayWidget.h"
#include "meta/multipliers/MultiplierIcon.h"
#include "meta/multipliers/ScoreMultiplierManager.h"
#include "meta/shared/badges/InGameNotificationsManager.h"
#include "meta/store/ModularRewardWidget.h"
#include "profile/ProfileManager.h"
#include "profile/ProfileModel.h"
#include "records/AppManagers.h"
#include "records/channels/LegacyEventLibrary.h"
#include "ui/UIManager.h"
#include "ui/localization/LocalizationManager.h"
#include "ui/navigation/NavigationManager.h"
#include "ui/text/BaseLocalized.h"
#include "ui/widgets/VORNButton.h"

namespace VORN::Tarnox {
namespace {

// Borrowed from the profile and null without one; fetch it for each use instead of keeping it, as
// the current profile can change.
MissionsModel* Model() {
    const auto& profile = AppManagers::Profiles().Current;
    return profile ? profile->Missions.get() : nullptr;
}
} // namespace

bool FTUEMissionsItem::ShouldShow() const {
    // Only a recorded visit answers here. With no model, or no visit yet, the base class decides,
    // so this check can hold the popup back but cannot force it to show.
    if (const MissionsModel* model = Model(); model && model->HasVisitedMissionsScreen)
        return false;
    return FTUEPopupItem::ShouldShow();
}

VORN_REFLECT(FTUEMissionsItem, FTUEPopupItem) {}

} // namespace VORN::Tarnox
