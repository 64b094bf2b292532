/*
 * Prepares a run while the runner isn't yet under way. Entry clears the session data and
 * multiplier, then readies character, camera rig, chaser and spawns; updates drive just the
 * stumble state and the chaser; leaving starts the motor.
 */
#include "runner/flow/machine/RunStateEnterRun.h"

#include "meta/events/hunts/WordHuntManager.h"
#include "meta/multipliers/CoreRunMultiplier.h"
#include "records/AppManagers.h"
#include "runner/character/CharacterInfo.h"
#include "runner/character/camera/CameraRigController.h"
#include "runner/character/chaser/GuardAndDogBehaviour.h"
#include "runner/character/graphics/CharacterGraphicsController.h"
#include "runner/powers/boards/HoverboardSystem.h"
#include "runner/session/CoreRunnerManager.h"
#include "runner/session/RunSessionData.h"
#include "runner/world/route/RouteGenerationSystem.h"
#include "runner/world/spawning/SpawnController.h"

namespace VORN::Tarnox {

void RunStateEnterRun::OnEnterState() {
    AppManagers::CoreRunner().RunSessionData.Reset();
    AppManagers::CoreRunner().RunMultiplier->Reset();
    _character->Graphics()->PrepareForRun(GetSystem<HoverboardSystem>()->SelectedHoverboard);
    _character->PreRunSetup(_route->StartPos());
    _cameraRig->OnStart();
    _chaser->EnterRunSetup();
    AppManagers::WordHunt().Refresh();
    _spawns->ResetSpawnController();
    // Marks the whole run, through pauses and revives; RunStateEndRun sets it back to false.
    _variables->IsInPlayState->SetValue(true);
}

void RunStateEnterRun::OnStateUpdate() {
    _character->Stumble()->UpdateStumbleState();
    _chaser->UpdateMovement();
}

void RunStateEnterRun::ExitState() {
    // A new run starts the motor from 0, where RunStateRevive passes the run time already elapsed.
    _character->Motor()->StartMotor(0);
}

} // namespace VORN::Tarnox
