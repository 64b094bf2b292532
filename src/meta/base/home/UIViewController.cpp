/*
 * Picks which home screen to queue from the profile's tutorial state. The regular one carries a
 * payload naming the view the player comes from; the first-run one carries none.
 */
#include "meta/base/home/UIViewController.h"

#include "meta/base/home/MainMenuStateInfo.h"
#include "profile/ProfileManager.h"
#include "profile/ProfileModel.h"
#include "records/AppManagers.h"
#include "records/run/TutorialModel.h"
#include "ui/UIManager.h"
#include "ui/navigation/ViewConfigIds.h"

namespace VORN::Tarnox::UIViewController {
namespace {

std::string CurrentViewId() {
    const NavigationManager& navigation = UIManager::Navigation();
    return navigation.HasCurrentView() ? navigation.CurrentViewId() : std::string();
}

} // namespace

void EnterHomeScreen() {
    if (!AppManagers::Profiles().Current->Tutorial->RunTutorialCompleted) {
        UIManager::Navigation().QueueNavigation(ViewConfigIds::UiMainMenuFtueView);
        return;
    }
    const auto payload = New<MainMenuStateInfo>();
    // Taken before the new navigation is queued; with no current view it is an empty string, not a
    // failure.
    payload->PreviousView = CurrentViewId();
    UIManager::Navigation().QueueNavigation(ViewConfigIds::UiMainMenuView, payload);
}

} // namespace VORN::Tarnox::UIViewController
