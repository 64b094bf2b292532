/*
 * Fetches the world objects that the run's states share, and passes the runner's position to the
 * route generation. `OnInitSystems` fills the fields once from the systems; derived states then
 * use them without looking anything up.
 */
#include "runner/flow/machine/RunWorldState.h"

#include "runner/character/CharacterInfo.h"
#include "runner/character/MainCharacterSystem.h"
#include "runner/character/camera/CameraController.h"
#include "runner/character/camera/CameraEffectsController.h"
#include "runner/character/chaser/EnemySystem.h"
#include "runner/character/chaser/GuardAndDogBehaviour.h"
#include "runner/powers/PowerSystem.h"
#include "runner/powers/boosters/BoosterSystem.h"
#include "runner/world/route/RouteGenerationSystem.h"
#include "runner/world/spawning/SpawnController.h"

namespace VORN::Tarnox {

// Must run before a state is entered or updated: `ProcessRoute` uses `_character` and `_route`
// without a null check.
void RunWorldState::OnInitSystems() {
    const auto characters = GetSystem<MainCharacterSystem>();
    _character = characters->MainCharacter();
    _camera = characters->MainCamera();
    _cameraRig = characters->MainCameraRig();
    _chaser = GetSystem<EnemySystem>()->GuardAndDogBehaviour();
    _route = GetSystem<RouteGenerationSystem>();
    _spawns = GetSystem<SpawnController>();
    _powers = GetSystem<PowerSystem>();
    _boosters = GetSystem<BoosterSystem>();
}

// Takes the position of the body's centre in world space.
void RunWorldState::ProcessRoute() const {
    _route->Process(_character->Motor()->WorldBodyCenterPosition());
}

} // namespace VORN::Tarnox
