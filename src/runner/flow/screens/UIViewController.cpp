/*
 * Opens the run view, and the tutorial view over it when its words are wanted, whenever a run, a
 * revive or a countdown starts. All three channels lead to ShowGameView, which drops the
 * navigations still queued so that the run view comes next.
 */
#include "runner/flow/screens/UIViewController.h"

#include "foundation/common/SystemProvider.h"
#include "records/channels/LegacyEventLibrary.h"
#include "runner/flow/hud/InRunStateInfo.h"
#include "runner/flow/tutorial/TutorialSystem.h"
#include "ui/UIManager.h"
#include "ui/navigation/ViewConfigIds.h"

namespace VORN::Tarnox::UIViewController {
namespace {

void ShowGameView() {
    NavigationManager& navigation = UIManager::Navigation();
    navigation.ClearQueuedNavigations();

    Shared<InRunStateInfo> payload;
    // Asked before the run view is queued, while the current view is still the one the player
    // comes from. Only the end and revive screens bring the challenge banner; from elsewhere, or
    // with no current view, the payload stays null.
    if (const std::string from = navigation.HasCurrentView() ? navigation.CurrentViewId() : std::string();
        from == ViewConfigIds::UiEndRunView || from == ViewConfigIds::UiRunReviveView) {
        payload = New<InRunStateInfo>();
        payload->ShowChallengeBanner = true;
    }
    navigation.QueueNavigation(ViewConfigIds::UiRunView, payload);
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

} // namespace VORN::Tarnox::UIViewController
