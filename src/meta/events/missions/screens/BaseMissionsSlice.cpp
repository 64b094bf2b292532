/*
 * Shows the missions panel and ties closing to its feedback. `PrepareShow` subscribes to the panel
 * and starts it, the panel's started and done events take away and give back the close button's
 * handler, and `PrepareHide` undoes the subscriptions. The button and the continue text are
 * optional, but the panel must be assigned.
 */
#include "meta/events/missions/screens/BaseMissionsSlice.h"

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
#include "records/channels/LegacyEventLibrary.h"
#include "ui/UIManager.h"
#include "ui/localization/LocalizationManager.h"
#include "ui/navigation/Navigation.h"
#include "ui/navigation/NavigationManager.h"
#include "ui/text/BaseLocalized.h"
#include "ui/widgets/VORNButton.h"

namespace VORN::Tarnox {

// The overlay.

void BaseMissionsSlice::PrepareShow() {
    InfoSlice::PrepareShow();
    if (_continueTextRoot)
        _continueTextRoot->SetActive(false);
    // Subscribed before `UpdatePanel`, so that feedback events raised during that call are not
    // missed.
    _missionsOverviewWidget->OnFeedbackDone.Add(this, &BaseMissionsSlice::HandleFeedbackDone);
    _missionsOverviewWidget->OnFeedbackStarted.Add(this, &BaseMissionsSlice::HandleFeedbackStarted);
    _missionsOverviewWidget->UpdatePanel();
}

void BaseMissionsSlice::HandleFeedbackStarted() {
    if (_closeButton)
        _closeButton->OnClick.RemoveAll(this);
}

void BaseMissionsSlice::HandleFeedbackDone() {
    if (_closeButton) {
        // Removed before it is added, so that a second done event does not leave two handlers,
        // which would queue two back navigations for one click.
        _closeButton->OnClick.RemoveAll(this);
        _closeButton->OnClick.Add(this, &BaseMissionsSlice::HandleClose);
    }
    if (_continueTextRoot)
        _continueTextRoot->SetActive(true);
}

void BaseMissionsSlice::HandleClose() {
    UIManager::Navigation().QueueGoBackNavigation();
}

void BaseMissionsSlice::PrepareHide() {
    InfoSlice::PrepareHide();
    if (_closeButton)
        _closeButton->OnClick.RemoveAll(this);
    // Unsubscribed before the panel prepares to hide, so that a late done event cannot give the
    // close button its handler back.
    _missionsOverviewWidget->OnFeedbackDone.RemoveAll(this);
    _missionsOverviewWidget->OnFeedbackStarted.RemoveAll(this);
    _missionsOverviewWidget->PrepareHide();
}

VORN_REFLECT(BaseMissionsSlice, InfoSlice) {
    FIELDS(_missionsOverviewWidget, _closeButton, _continueTextRoot);
}

} // namespace VORN::Tarnox
