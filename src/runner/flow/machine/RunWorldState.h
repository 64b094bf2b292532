#pragma once

#include "runner/flow/machine/BaseStateMachineState.h"

namespace VORN::Tarnox {

class BoosterSystem;
class CameraController;
class CameraRigController;
class CharacterInfo;
class GuardAndDogBehaviour;
class PowerSystem;
class RouteGenerationSystem;
class SpawnController;

/// A state that works on the run's world.
class RunWorldState : public BaseStateMachineState {
protected:
    void OnInitSystems() override;
    /// Lets the route grow ahead of the runner.
    void ProcessRoute() const;

    Ref<CharacterInfo> _character;
    Ref<CameraController> _camera;
    Ref<CameraRigController> _cameraRig;
    Ref<GuardAndDogBehaviour> _chaser;
    Ref<RouteGenerationSystem> _route;
    Ref<SpawnController> _spawns;
    Ref<PowerSystem> _powers;
    Ref<BoosterSystem> _boosters;
};

} // namespace VORN::Tarnox
