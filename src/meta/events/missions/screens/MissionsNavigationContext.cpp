/*
 * Picks the tab on which the missions screen opens, from the badges that wait at the moment of
 * asking.
 */
#include "meta/events/missions/screens/MissionsNavigationContext.h"

#include "core/Reflect.h"
#include "meta/events/achievements/AchievementsManager.h"
#include "meta/events/missions/MissionsManager.h"
#include "meta/events/missions/screens/MissionDisplayWidget.h"
#include "meta/multipliers/MultiplierIcon.h"
#include "meta/multipliers/ScoreMultiplierManager.h"
#include "meta/rewards/ShowLootboxViewUIFeedback.h"
#include "meta/shared/badges/InGameNotificationsManager.h"
#include "meta/store/ModularRewardWidget.h"
#include "profile/ProfileManager.h"
#include "profile/ProfileModel.h"
#include "records/AppManagers.h"
#include "records/channels/LegacyEventLibrary.h"
#include "ui/UIManager.h"
#include "ui/localization/LocalizationHelper.h"
#include "ui/localization/LocalizationManager.h"
#include "ui/navigation/NavigationManager.h"
#include "ui/text/BaseLocalized.h"
#include "ui/widgets/VORNButton.h"

namespace VORN::Tarnox {

// Builds a new state on each call and keeps nothing, so the choice follows the badges as they are
// then.
Shared<StateInfo> MissionsNavigationContext::GetStateInfo() const {
    const InGameNotificationsManager& notifications = AppManagers::InGameNotifications();
    // Missions win ties. With the default indices, badges on both or on neither give tab 0, and
    // badges on the achievements alone give tab 1.
    const bool missions = notifications.AreMissionsNotifications() || !notifications.AreAchievementsNotifications();
    return New<TabbedSliceStateInfo>(missions ? _missionsIndex : _achievementsIndex);
}

// Both indices can be set through reflection, so they must match the order of the screen's tabs.
VORN_REFLECT(MissionsNavigationContext, TabbedNavigationContext) {
    FIELDS(_missionsIndex, _achievementsIndex);
}

} // namespace VORN::Tarnox
