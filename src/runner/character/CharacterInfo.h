#pragma once

#include "foundation/signals/BoolVariable.h"
#include "foundation/signals/EventChannel.h"
#include "runner/character/CharacterStumble.h"
#include "runner/character/DeathCause.h"
#include "runner/character/motor/CharacterMotor.h"

namespace VORN::Tarnox {

class CharacterGraphicsController;
class EntityController;
class Magnetizer;
class PowerConfig;

struct EntityPickedUpData {
    Ref<EntityController> Entity;
};
struct PowerupPickedUpData {
    Ref<PowerConfig> Config;
};
using EntityPickedUpEvent = EngineEvent<EntityPickedUpData>;
using PowerupPickedUpEvent = EngineEvent<PowerupPickedUpData>;

/// The runner's hub, on its root object. It holds the parts, turns the motor's impacts into stumbles and kills, and
/// tells the run when the runner has set off or is down.
class CharacterInfo final : public Component {
public:
    Ref<CharacterMotor> Motor() const { return _characterMotor; }
    Ref<CharacterStumble> Stumble() const { return _characterStumble; }
    Ref<CharacterGraphicsController> Graphics() const { return _graphicsController; }
    Ref<Magnetizer> JumpMagnet() const { return _jumpMagnet; }

    /// Once, when the run's systems are ready: parks the runner at `origin`.
    void Initialize(Vec3 origin);
    /// Before each run. The run is told to begin when the start transition is over.
    void PreRunSetup(Vec3 origin);

    EngineEvent<> OnReset;
    EntityPickedUpEvent OnEntityPickedUp;
    PowerupPickedUpEvent OnPowerupPickedUp;

private:
    VORN_REFLECTED;

    void OnCreate() override;
    Routine WaitForTransitionAndStartRun(float transitionDuration);
    void HandleGlancingImpact(const CollisionEventData& impact);
    void HandleCrash(const CollisionEventData& impact);
    void HandleKilled(const DeathCause& cause);
    void HandleLand();
    void StartPogostick();
    void EndPogostickUnlessBouncing();
    void EndPogostickIfRunning();
    void EndPogostick();

    Ref<CharacterMotor> _characterMotor;
    Ref<CharacterStumble> _characterStumble;
    Ref<CharacterGraphicsController> _graphicsController;
    Ref<CharacterMotorEvents> _characterMotorEvents;
    Ref<Magnetizer> _jumpMagnet;

    Ref<EventChannel> _characterDiedEvent; ///< Raised once the dead runner is on the ground.
    Ref<EventChannel> _pogostickPickedUpEvent;
    Ref<EventChannel> _pogostickFinishedEvent;
    Ref<EventChannel> _gameStartedRunEvent;
    Ref<EventChannel> _gameEndedEvent;
    Ref<EventChannel> _characterStumbleTwiceEvent;
    Ref<EventChannel> _characterHitEvent;
    Ref<BoolVariable> _isAlive;

    bool _hasPogostick = false;
};

} // namespace VORN::Tarnox
