#include "runner/flow/machine/RunStatePaused.h"

#include "records/AppManagers.h"
#include "runner/session/CoreRunnerManager.h"
#include "runner/session/TimeScaleController.h"
#include "ui/UIManager.h"
#include "ui/navigation/ViewConfigIds.h"

namespace VORN::Tarnox {

void RunStatePaused::OnEnterState() {
    _variables->RunPaused->SetValue(true);
    AppManagers::CoreRunner().Pause();
    TimeScaleController::Pause();
    // Opened here and not on the request: in any other state, as after a crash, its buttons would lead nowhere.
    if (_events->HasTriggered(_events->PlayerPausedRun))
        UIManager::Navigation().QueueNavigation(ViewConfigIds::UiPauseView);
    _events->PlayerPausedRun->AddListener(this, &RunStatePaused::OpenPauseScreenIfMissing);
}

void RunStatePaused::OpenPauseScreenIfMissing() {
    // The tutorial's view lies over the run's own while a new player's first runs last.
    NavigationManager& navigation = UIManager::Navigation();
    const std::string view = navigation.HasCurrentView() ? navigation.CurrentViewId() : std::string();
    if ((view == ViewConfigIds::UiRunView || view == ViewConfigIds::UiTutorialView) &&
        !navigation.HasNavigationQueued())
        navigation.QueueNavigation(ViewConfigIds::UiPauseView);
}

void RunStatePaused::ExitState() {
    _events->PlayerPausedRun->RemoveListeners(this);
}

} // namespace VORN::Tarnox
