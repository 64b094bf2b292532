/*
 * Connects the motor, the stumble logic and the event channels of the run. Impacts from the motor
 * become calls to `Stumble` or `Kill`; a kill comes back through `OnKilled`, puts the motor in its
 * death state and is announced to the run. A pogostick makes the runner an invincibility owner
 * from pickup until one of several motor or game events ends it. `OnCreate` makes all these
 * connections, before any run is set up.
 */
#include "runner/character/CharacterInfo.h"

#include "runner/character/CharacterStumble.h"
#include "runner/character/DeathCause.h"
#include "runner/character/graphics/CharacterGraphicsController.h"
#include "runner/character/motor/CustomJumpingState.h"
#include "runner/character/motor/DeathState.h"
#include "runner/character/motor/RunningState.h"
#include "runner/world/entities/EntityType.h"

namespace VORN::Tarnox {

void CharacterInfo::OnCreate() {
    _characterStumble->OnKilled.Add(this, &CharacterInfo::HandleKilled);

    CharacterMotorEvents& events = *_characterMotorEvents;
    events.OnLowerImpact.Add(this, &CharacterInfo::HandleGlancingImpact);
    // A frontal hit during a lane change is only glancing; the plain frontal impact below is a
    // crash.
    events.OnLaneChangeFrontalImpact.Add(this, &CharacterInfo::HandleGlancingImpact);
    events.OnSideImpact.Add(this, &CharacterInfo::HandleGlancingImpact);
    events.OnUpperImpact.Add(this, &CharacterInfo::HandleCrash);
    events.OnFrontalImpact.Add(this, &CharacterInfo::HandleCrash);
    events.OnLand.Add(this, &CharacterInfo::HandleLand);

    _pogostickPickedUpEvent->AddListener(this, &CharacterInfo::StartPogostick);
    events.OnFallStarted.Add(this, &CharacterInfo::EndPogostickUnlessBouncing);
    events.OnDiveStarted.Add(this, &CharacterInfo::EndPogostick);
    events.OnRollStarted.Add(this, &CharacterInfo::EndPogostick);
    _characterMotor->OnStateSwitched.Add(this, &CharacterInfo::EndPogostickIfRunning);
    _gameEndedEvent->AddListener(this, &CharacterInfo::EndPogostick);
}

void CharacterInfo::Initialize(Vec3 origin) {
    _characterMotor->Teleport(origin);
    _characterMotor->ResetMotor(false);
    if (_graphicsController) {
        _graphicsController->ReloadCharacter();
    }
}

// The stumble state is reset first, so listeners of `OnReset` find a runner that is alive. Without
// graphics the transition lasts 0 seconds.
void CharacterInfo::PreRunSetup(Vec3) {
    _characterStumble->InitializeStumble();
    OnReset.Raise();
    StartRoutine(WaitForTransitionAndStartRun(_graphicsController ? _graphicsController->OnStartRunTransition() : 0));
}

Routine CharacterInfo::WaitForTransitionAndStartRun(float transitionDuration) {
    co_await WaitSeconds{transitionDuration};
    if (_gameStartedRunEvent) {
        _gameStartedRunEvent->Raise();
    }
}

void CharacterInfo::HandleGlancingImpact(const CollisionEventData& impact) {
    _characterStumble->Stumble(DeathCause::FromCollisionEventData(impact));
}

// Only an entity marked as soft lets the runner off with a stumble. An impact without an entity
// type is treated as hard and kills.
void CharacterInfo::HandleCrash(const CollisionEventData& impact) {
    const DeathCause cause = DeathCause::FromCollisionEventData(impact);
    if (cause.EntityType && cause.EntityType->ImpactType == ImpactType::Soft) {
        _characterStumble->Stumble(cause);
    } else {
        _characterStumble->Kill(cause);
    }
}

// A runner killed in the air is not reported as down yet; `HandleLand` does that on touching the
// ground.
void CharacterInfo::HandleKilled(const DeathCause& cause) {
    if (const auto channel = cause.WasStumbling ? _characterStumbleTwiceEvent : _characterHitEvent) {
        channel->Raise();
    }
    _characterMotor->SwitchState<DeathState>();
    if (_characterMotor->Grounded()) {
        _characterDiedEvent->Raise();
    }
}

// `Kill` clears `_isAlive` before it raises `OnKilled`, so a landing after death is recognised
// here.
void CharacterInfo::HandleLand() {
    if (!_isAlive->Value()) {
        _characterDiedEvent->Raise();
    }
}

// A second pickup during a bounce changes nothing: registering the same owner twice would be
// refused and reported as misuse.
void CharacterInfo::StartPogostick() {
    if (!std::exchange(_hasPogostick, true)) {
        _characterStumble->AddInvincibilityOwner(this);
    }
}

// The pogostick's own jump also leads to a fall event, which must not end it while the motor is in
// its custom jump.
void CharacterInfo::EndPogostickUnlessBouncing() {
    if (!_characterMotor->IsIn<CustomJumpingState>()) {
        EndPogostick();
    }
}

// A bounce that ends on a roof goes straight to running, without a fall.
void CharacterInfo::EndPogostickIfRunning() {
    if (_characterMotor->IsIn<RunningState>()) {
        EndPogostick();
    }
}

// Several events can end the same pogostick. The flag lets the first one through, so invincibility
// is removed and the finish announced once per pickup.
void CharacterInfo::EndPogostick() {
    if (std::exchange(_hasPogostick, false)) {
        _characterStumble->RemoveInvincibilityOwner(this);
        _pogostickFinishedEvent->Raise();
    }
}

VORN_REFLECT(CharacterInfo, Component) {
    FIELDS(OnReset, OnEntityPickedUp, OnPowerupPickedUp);
    FIELDS(_characterMotor, _characterStumble, _graphicsController, _characterMotorEvents, _jumpMagnet);
    FIELDS(_characterDiedEvent, _pogostickPickedUpEvent, _pogostickFinishedEvent, _gameStartedRunEvent, _gameEndedEvent,
           _characterStumbleTwiceEvent, _characterHitEvent, _isAlive);
}

} // namespace VORN::Tarnox
