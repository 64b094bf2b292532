/*
 * Translates run events and requests for the home screen into queued views. Three channels share
 * ShowGameView, while EnterHomeScreen is called directly and chooses by tutorial progress. Nothing
 * is stored here: both paths ask the navigation manager which view is current.
 */
#include "meta/menus/home/UIViewController.h"

#include "foundation/common/SystemProvider.h"
#include "meta/menus/home/MainMenuStateInfo.h"
#include "profile/ProfileManager.h"
#include "profile/ProfileModel.h"
#include "records/AppManagers.h"
#include "records/channels/LegacyEventLibrary.h"
#include "records/run/TutorialModel.h"
#include "runner/flow/hud/InRunStateInfo.h"
#include "runner/flow/tutorial/TutorialSystem.h"
#include "ui/UIManager.h"
#include "ui/navigation/ViewConfigIds.h"

namespace VORN::Tarnox::UIViewController {
namespace {

// Empty when no view is open, so callers can compare or store it without a check.
std::string CurrentViewId() {
    const NavigationManager& navigation = UIManager::Navigation();
    return navigation.HasCurrentView() ? navigation.CurrentViewId() : std::string();
}

void ShowGameView() {
    NavigationManager& navigation = UIManager::Navigation();
    // Clears what still waits, so when two run events come close together the later one replaces
    // the views the earlier one had queued.
    navigation.ClearQueuedNavigations();

    // Stays null for a run started from elsewhere, such as the home screen; only coming from the
    // end-run or revive view asks for the challenge banner.
    Shared<InRunStateInfo> payload;
    if (const std::string from = CurrentViewId();
        from == ViewConfigIds::UiEndRunView || from == ViewConfigIds::UiRunReviveView) {
        payload = New<InRunStateInfo>();
        payload->ShowChallengeBanner = true;
    }
    navigation.QueueNavigation(ViewConfigIds::UiRunView, payload);
    // Queued after the run view, which it accompanies.
    if (SystemProvider::Instance()->GetSystem<TutorialSystem>()->ShowTutorialUI())
        navigation.QueueNavigation(ViewConfigIds::UiTutorialView);
}

} // namespace

void Initialize() {
    const Ref<LegacyEventLibrary> channels = SystemProvider::Instance()->GetSystem<LegacyEventLibrary>();
    channels->PlayerStartedRun->AddListener(&ShowGameView);
    channels->PlayerStartedRevive->AddListener(&ShowGameView);
    channels->GameCountdownStarted->AddListener(&ShowGameView);
}

void EnterHomeScreen() {
    if (!AppManagers::Profiles().Current->Tutorial->RunTutorialCompleted) {
        UIManager::Navigation().QueueNavigation(ViewConfigIds::UiMainMenuFtueView);
        return;
    }
    const auto payload = New<MainMenuStateInfo>();
    // Read before queueing, while the current view is still the one being left. MainMenuSlice
    // passes it to its interstitials control.
    payload->PreviousView = CurrentViewId();
    UIManager::Navigation().QueueNavigation(ViewConfigIds::UiMainMenuView, payload);
}

} // namespace VORN::Tarnox::UIViewController
