#include "meta/events/missions/screens/MissionSlice.h"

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
#include "ui/localization/LocalizationManager.h"
#include "ui/navigation/Navigation.h"
#include "ui/navigation/NavigationManager.h"
#include "ui/text/BaseLocalized.h"
#include "ui/widgets/VORNButton.h"

namespace VORN::Tarnox {

// The missions screen.

void MissionSlice::PrepareShow() {
    _activeIndex = -1;
    TabbedSlice::PrepareShow();
    if (_achievementStatusOverview)
        AppManagers::Achievements().AchievementsUpdated.Add(this,
                                                            [this] { _achievementStatusOverview->UpdatePanel(); });
    _missionStatusOverview->OnFeedbackStarted.Add(this, [this] { HearBackKey(false); });
    _missionStatusOverview->OnFeedbackDone.Add(this, [this] { HearBackKey(true); });
    // The achievements tab has no animations to wait for: the back key works there at once.
    HearBackKey(!_missionStatusOverview->IsFeedbackQueueExecuting());
}

void MissionSlice::UpdateContext() {
    TabbedSlice::UpdateContext();
    UpdateCurrentPanel();
}

void MissionSlice::HandleTabSelected(int index) {
    TabbedSlice::HandleTabSelected(index);
    if (index == _activeIndex)
        return;
    _activeIndex = index;
    UpdateCurrentPanel();
}

void MissionSlice::UpdateCurrentPanel() {
    if (CurrentTab)
        CurrentTab->UpdatePanel();
}

void MissionSlice::HearBackKey(bool listen) {
    if (listen)
        ListenToBackKey([] { UIManager::Navigation().QueueGoBackNavigation(); });
    else
        StopListeningToBackKey();
}

void MissionSlice::PrepareHide() {
    TabbedSlice::PrepareHide();
    _missionStatusOverview->PrepareHide();
    _missionStatusOverview->OnFeedbackStarted.RemoveAll(this);
    _missionStatusOverview->OnFeedbackDone.RemoveAll(this);
    AppManagers::Achievements().AchievementsUpdated.RemoveAll(this);
}

VORN_REFLECT(MissionSlice, TabbedSlice) {
    FIELDS(_missionStatusOverview, _achievementStatusOverview);
}

} // namespace VORN::Tarnox
