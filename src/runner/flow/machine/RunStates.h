#pragma once

#include "runner/flow/machine/StateMachine.h"

// The phases of the game. `CombinedStateMachine` has the transitions between them.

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

/// Loads the city, the character and the board, once.
class RunStateInitialize final : public RunWorldState {
    static constexpr int TotalWorkingSystems = 3;

    void OnEnterState() override;
    void OnStateUpdate() override;
    void ExitState() override;

    void HandleCharacterLoaded(bool loaded);

    int _workingSystems = TotalWorkingSystems;
};

/// The runner waits at the start of a fresh route, behind the menus.
class RunStateMainMenu final : public RunWorldState {
    void OnEnterState() override;
    void OnStateUpdate() override;
    void ExitState() override;
};

/// From the play button to the first step.
class RunStateEnterRun final : public RunWorldState {
    void OnEnterState() override;
    void OnStateUpdate() override;
    void ExitState() override;
};

/// The game loop.
class RunStatePlaying final : public RunWorldState {
    void OnEnterState() override;
    void OnStateUpdate() override;
    /// Moves everything back towards the origin, before coordinates grow too coarse.
    void RepositionWorld();

    Vec3 _anchorPosition{}; ///< Where the run started; it moves with the world.
};

class RunStatePaused final : public BaseStateMachineState {
public:
    void ExitState() override;

private:
    void OnEnterState() override;
    /// A pause asked for while paused, with the run's own view on top (the pause came without its screen, as from a
    /// lost focus during a video), opens the pause screen: else the run would stay frozen with no way on or out.
    void OpenPauseScreenIfMissing();
};

/// Counts down in real time with the world frozen, and starts over when the window loses focus.
class RunStateCountdown : public BaseStateMachineState {
protected:
    static constexpr float CountdownSpeed = 1.75f; ///< Numbers a second.

    /// Raised at zero.
    virtual Ref<EventChannel> GetCountdownStartedEvent() const = 0;
    virtual int GetCountdownTime() const = 0;

private:
    void OnEnterState() override;
    void OnStateUpdate() override;
    void ExitState() override;
    void OnFocusChanged(bool hasFocus);

    float _countdown = 0;
    int _lastCountdown = 0;
    bool _paused = false;
    bool _skipFrame = false; ///< The first frame after an absence spans all of it.
};

class RunStatePauseCountdown final : public RunStateCountdown {
    Ref<EventChannel> GetCountdownStartedEvent() const override { return _events->GameUnpaused; }
    int GetCountdownTime() const override { return 3; }
};

class RunStateReviveCountdown final : public RunStateCountdown {
    Ref<EventChannel> GetCountdownStartedEvent() const override { return _events->PlayerStartedRevive; }
    int GetCountdownTime() const override { return 5; }
};

/// Only the camera moves. `GameStateEventController` decides what follows.
class RunStateDead final : public RunWorldState {
    void OnStateUpdate() override;
};

/// Puts the runner back on a cleared track; left in the frame in which it is entered.
class RunStateRevive final : public RunWorldState {
    void OnEnterState() override;
    void ExitState() override;
};

/// The tutorial's rewind.
class RunStateBeingMoved final : public RunWorldState {
    void OnStateUpdate() override;
};

/// Books the run and opens the end screen; left in the frame in which it is entered.
class RunStateEndRun final : public RunWorldState {
    void OnEnterState() override;
};

class RunStateEmpty final : public BaseStateMachineState {};

} // namespace VORN::Tarnox
