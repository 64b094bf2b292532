/*
 * Runs a frame of play in a fixed order: powers and boosters, then the motor, then what follows
 * the runner, such as chaser, route, spawns and camera. When the route asks for it, the whole
 * world is shifted in one go near the end of the frame.
 */
#include "runner/flow/machine/RunStatePlaying.h"

#include "meta/events/missions/MissionTargetHelper.h"
#include "records/AppManagers.h"
#include "runner/character/CharacterInfo.h"
#include "runner/character/camera/CameraController.h"
#include "runner/character/chaser/GuardAndDogBehaviour.h"
#include "runner/character/motor/CharacterMotor.h"
#include "runner/flow/audio/TrainAudioSystem.h"
#include "runner/powers/PowerSystem.h"
#include "runner/powers/boosters/BoosterSystem.h"
#include "runner/powers/pickups/JetpackCoinSpawner.h"
#include "runner/session/CoreRunnerManager.h"
#include "runner/session/RunSessionData.h"
#include "runner/world/route/RouteGenerationSystem.h"
#include "runner/world/spawning/SpawnController.h"

namespace VORN::Tarnox {

void RunStatePlaying::OnEnterState() {
    // Runs on every entry, also after a pause or a revive, so the anchor is taken afresh from the
    // route, whose start moves with the world.
    _anchorPosition = _route->StartPos();
    _events->RunPlayStateEntered->Raise();
    AppManagers::CoreRunner().Resume();
}

void RunStatePlaying::OnStateUpdate() {
    CharacterMotor& motor = *_character->Motor();
    _powers->UpdatePowers();
    _boosters->UpdateBoosterSystem();
    motor.UpdateMovement();
    _character->Stumble()->UpdateStumbleState();
    _chaser->UpdateMovement();
    ProcessRoute();
    _spawns->UpdateSpawns();
    GetSystem<TrainAudioSystem>()->UpdateTrainAudio();
    // With the anchor at z = 20 and the body at z = 520, the distance is 500.
    AppManagers::CoreRunner().RunSessionData.Distance = motor.WorldBodyCenterPosition().z - _anchorPosition.z;
    _camera->UpdateGameplay();
    if (_route->ShouldResetWorld())
        RepositionWorld();
    _variables->MissionTargetHelper->HandleRunTime(Time::DeltaTime());
}

void RunStatePlaying::RepositionWorld() {
    // Read once, before anything moves, so all parts shift by the same amount.
    const float distance = _route->WorldResetDistance();
    _character->Motor()->WorldReposition(distance);
    _camera->WorldReposition(distance);
    _chaser->WorldReposition(distance);
    _route->WorldReposition(distance);
    _spawns->WorldReposition(distance);
    _variables->JetpackCoinSpawner->WorldReposition(distance);
    _boosters->WorldReposition(distance);
    // Read after the route has shifted, so the distance survives: a body moved from 1200 to 200
    // and a start moved from 0 to -1000 still give 1200.
    _anchorPosition = _route->StartPos();
}

} // namespace VORN::Tarnox
