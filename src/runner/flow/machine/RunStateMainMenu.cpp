/*
 * Returns the world to its starting state and idles there until the player starts a run. It is
 * entered after loading and again after each ended run, so entry resets everything a run may have
 * changed: route, motor, graphics, cameras, power-ups, spawns, chaser and revives. Updates then
 * keep the menu camera and the route going.
 */
#include "runner/flow/machine/RunStateMainMenu.h"

#include "meta/events/season/SeasonHuntManager.h"
#include "meta/mail/MailBoxManager.h"
#include "meta/multipliers/CoreRunMultiplier.h"
#include "records/AppManagers.h"
#include "runner/character/CharacterInfo.h"
#include "runner/character/camera/CameraController.h"
#include "runner/character/camera/CameraRigController.h"
#include "runner/character/chaser/GuardAndDogBehaviour.h"
#include "runner/character/graphics/CharacterGraphicsController.h"
#include "runner/powers/revive/ReviveSystem.h"
#include "runner/session/ActivePowerups.h"
#include "runner/session/CoreRunnerManager.h"
#include "runner/session/RunSessionData.h"
#include "runner/world/route/RouteGenerationSystem.h"
#include "runner/world/spawning/SpawnController.h"
#include "runner/world/themes/ThemeSystem.h"

namespace VORN::Tarnox {

void RunStateMainMenu::OnEnterState() {
    // Has to come first, as the teleport below reads the start position from the route.
    ThemeSystem::Instance().GenerateRoute();
    AppManagers::SeasonHunt().Refresh();
    _character->Motor()->Teleport(_route->StartPos());
    _character->Motor()->ResetMotor(false);
    _character->Graphics()->OnReset();
    _cameraRig->OnReset();
    _camera->ResetController();
    AppManagers::MailBox().FetchMail();

    CoreRunnerManager& coreRunner = AppManagers::CoreRunner();
    // Just the distance is cleared here; RunStateEnterRun resets the session data as a whole when
    // the next run begins.
    coreRunner.RunSessionData.Distance = 0;
    _variables->ActivePowerups->Reset();
    coreRunner.RunMultiplier->Reset();
    _variables->RunPaused->SetValue(false);
    coreRunner.Resume();
    _spawns->ResetSpawnController();
    _chaser->ResetWorldPosition();
    GetSystem<ReviveSystem>()->Reset();
}

void RunStateMainMenu::OnStateUpdate() {
    _camera->UpdateMenu();
    ProcessRoute();
}

void RunStateMainMenu::ExitState() {
    // What was raised too late for the last run, such as a pause after the death, must not reach the next one.
    _events->ResetAll();
}

} // namespace VORN::Tarnox
