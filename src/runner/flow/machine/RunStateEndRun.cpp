/*
 * Closes a run in a single entry step: lifts the pause, resets the time scale, saves achievements,
 * books the run and its wallet, and then raises the event that leads to MainMenu.
 */
#include "runner/flow/machine/RunStateEndRun.h"

#include "meta/events/achievements/AchievementsManager.h"
#include "profile/ProfileManager.h"
#include "records/AppManagers.h"
#include "runner/character/CharacterInfo.h"
#include "runner/character/graphics/CharacterGraphicsController.h"
#include "runner/session/CoreRunnerManager.h"
#include "runner/session/TimeScaleController.h"
#include "ui/UIManager.h"
#include "ui/navigation/ViewConfigIds.h"

namespace VORN::Tarnox {

void RunStateEndRun::OnEnterState() {
    CoreRunnerManager& coreRunner = AppManagers::CoreRunner();
    _character->Graphics()->ModelGraphics()->GetTransform().SetLocalPosition({});
    _variables->RunPaused->SetValue(false);
    // A run can be quit from Paused or PausedRevive, so the pause made there has to be undone
    // here.
    coreRunner.Resume();
    _variables->IsInPlayState->SetValue(false);
    TimeScaleController::Reset();
    AppManagers::Achievements().SaveState();
    coreRunner.FinishRun();
    coreRunner.TransferRunWallet();
    // Comes after the wallet transfer, so the save point follows the booking of the run's
    // earnings.
    AppManagers::Profiles().ExecuteRemoteSavePoint();
    _events->GamedEndedRun->Raise();
    UIManager::Navigation().QueueNavigation(ViewConfigIds::UiEndRunView);
}

} // namespace VORN::Tarnox
