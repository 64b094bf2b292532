/*
 * Runs a guard and a dog behind the runner, repeats the runner's moves after a delay and plays the
 * catch at the end. `Start` ties the handlers to the runner's events; they set animation flags,
 * the jump velocity and the distance, from which `UpdateMovement` makes a position while the
 * runner is alive. After a kill `_sequence` moves the pair instead, and `_killed` holds off
 * further lane changes, jumps, dives and stumbles until `EnterRunSetup` or `ReviveReset` clears
 * it.
 */
#include "runner/character/chaser/GuardAndDogBehaviour.h"

#include "core/EngineLog.h"
#include "core/Format.h"
#include "engine/physics/Physics.h"
#include "foundation/common/SystemProvider.h"
#include "foundation/utilities/RayCastHelper.h"
#include "records/world/Layers.h"
#include "runner/character/CharacterInfo.h"
#include "runner/character/MainCharacterSystem.h"
#include "runner/character/camera/CameraController.h"
#include "runner/character/chaser/GuardAndDogGraphics.h"
#include "runner/character/motor/JumpUtils.h"
#include "runner/session/RunTutorial.h"
#include "runner/world/themes/ThemeConfig.h"
#include "runner/world/themes/ThemeSystem.h"

namespace VORN::Tarnox {

void GuardAndDogBehaviour::OnCreate() {
    _followX.Duration = _laneChangeSmoothTime;
    _followY.Duration = _groundHeightSmoothTime;
    // `CatchUp` and `RunIntoTrain` move the two away from these places, and
    // `ResetGuardAndDogPosition` puts them back.
    _guardOriginalLocalPosition = _guardAndDogGraphics->GuardTransform().LocalPosition();
    _dogOriginalLocalPosition = _guardAndDogGraphics->DogTransform().LocalPosition();
    // This can be hooked up before `Start`, because its handler touches only the graphics and
    // needs none of the systems looked up there.
    ThemeSystem::Instance().OnThemeConfigLoaded.Add(this, &GuardAndDogBehaviour::HandleThemeLoaded);
}

void GuardAndDogBehaviour::Start() {
    _mainCharacterSystem = SystemProvider::Instance()->GetSystem<MainCharacterSystem>();
    _tutorialSystem = SystemProvider::Instance()->GetSystemOf<RunTutorial>();

    CharacterMotorEvents& events = Motor().Events();
    events.OnLaneChangeStarted.Add(this, &GuardAndDogBehaviour::HandleLaneChange);
    events.OnJumpStarted.Add(this, &GuardAndDogBehaviour::HandleJump);
    events.OnDiveStarted.Add(this, &GuardAndDogBehaviour::HandleDive);
    events.OnLand.Add(this, &GuardAndDogBehaviour::HandleLand);
    events.OnFlightStarted.Add(this, &GuardAndDogBehaviour::HandleFlight);
    Stumble().OnStumble.Add(this, &GuardAndDogBehaviour::HandleStumble);
    Stumble().OnStumbleRecovered.Add(this, &GuardAndDogBehaviour::HandleStumbleRecovered);
    Stumble().OnKilled.Add(this, &GuardAndDogBehaviour::HandleOnKilled);
    // The tutorial system may be missing, which is why `HandleStumble` tests it again.
    if (_tutorialSystem) {
        _tutorialSystem->PlayerRewindTriggered.Add(this, &GuardAndDogBehaviour::HandleRewind);
    }
}

CharacterMotor& GuardAndDogBehaviour::Motor() const {
    // `_mainCharacterSystem` is set in `Start`, so nothing that goes through here may run before
    // that.
    return *_mainCharacterSystem->MainCharacter()->Motor();
}

CharacterStumble& GuardAndDogBehaviour::Stumble() const {
    return *_mainCharacterSystem->MainCharacter()->Stumble();
}

float GuardAndDogBehaviour::ReactionDelay() const {
    // The time the pair takes to reach the spot where the runner is now: 6 behind at a speed of 12
    // gives half a second. The target speed must not be zero.
    return _currentDistanceToCharacter / Motor().ForwardSpeedTarget();
}

void GuardAndDogBehaviour::ResetWorldPosition() {
    // That is the runner's spot on the home screen, so the last catch must not be left standing there.
    StopTweens();
    _guardAndDogGraphics->SetVisible(false);
    GetTransform().SetLocalPosition({});
}

void GuardAndDogBehaviour::EnterRunSetup() {
    _guardAndDogGraphics->SetVisible(true);
    _guardAndDogGraphics->SetTrigger("RunStart");
    // A run opens with the pair close and in view, whereas `ReviveReset` puts it far back and
    // hidden until something such as a stumble shows it.
    ResetGuardAndDogPosition(_minDistance);
    _killed = false;
}

void GuardAndDogBehaviour::ReviveReset() {
    ResetGuardAndDogPosition(_maxDistance);
    _guardAndDogGraphics->SetVisible(false);
    _killed = false;
}

void GuardAndDogBehaviour::ResetGuardAndDogPosition(float distance) {
    // This goes first, since a tween still running would overwrite the distance and the places set
    // below.
    StopTweens();
    _currentDistanceToCharacter = distance;
    // The followed value itself is set, not just its target, so x does not slide over from the old
    // lane.
    _followX.Value = Motor().WorldBodyCenterPosition().x;
    _followY.Value = 0;
    _guardY = 0;
    _jumpVelocity = 0;
    _guardAndDogGraphics->GuardTransform().SetLocalPosition(_guardOriginalLocalPosition);
    _guardAndDogGraphics->DogTransform().SetLocalPosition(_dogOriginalLocalPosition);
    // It returns early for a dead runner, so the runner has to be alive again by now for the new
    // place to show at once.
    UpdateMovement();
}

void GuardAndDogBehaviour::UpdateMovement() {
    // After a death the position belongs to the sequence in `CatchUp`, which this would otherwise
    // overwrite.
    if (!Stumble().IsAlive()) {
        return;
    }
    const CharacterMotor& motor = Motor();
    const Vec3 runner = motor.WorldBodyCenterPosition();
    _followX.Target = runner.x;
    _followY.Target = motor.LastGroundedY();
    _followX.Update();
    _followY.Update();

    if (IsInAir()) {
        _jumpVelocity += motor.Config().Gravity * Time::DeltaTime();
    }
    // The smoothed ground height is the floor. From 0.1 at a velocity of -10, a frame of 0.02
    // seconds would lead to -0.1, which level ground at 0 turns into 0.
    _guardY = std::max(_guardY + _jumpVelocity * Time::DeltaTime(), _followY.Value);
    // A gliding runner stays up long after the chaser is down again.
    if (IsGliderAbilityActive && !IsInAir()) {
        _guardAndDogGraphics->SetBool("Jumping", false);
    }
    // Unlike x and y, z is not smoothed here; changes of distance are eased by `TweenDistance`
    // instead.
    GetTransform().SetLocalPosition({_followX.Value, _guardY, runner.z - _currentDistanceToCharacter});
}

void GuardAndDogBehaviour::WorldReposition(float amount) {
    // None of the stored follow values holds a z, so only the transform has to be shifted.
    GetTransform().SetPosition(GetTransform().Position() + Axis::Back * amount);
}

Tween GuardAndDogBehaviour::TweenDistance(float wanted, float seconds) {
    // Two tweens at once would both write the distance.
    _currentTween.Kill();
    _currentTween = Tween::Value(*this, _currentDistanceToCharacter, wanted, seconds,
                                 [this](float distance) { _currentDistanceToCharacter = distance; });
    return _currentTween;
}

void GuardAndDogBehaviour::FallBack(float seconds) {
    // The pair is hidden only at the full distance, so that it is seen dropping back first.
    TweenDistance(_maxDistance, seconds).OnComplete([this] { _guardAndDogGraphics->SetVisible(false); });
}

void GuardAndDogBehaviour::StopTweens() {
    _currentTween.Kill();
    _sequence.Kill();
}

void GuardAndDogBehaviour::CatchUp(float duration) {
    StopTweens();
    const LayerMask ground = Layers::Environment.Mask() | Layers::Ground.Mask() | Layers::UpperFloor.Mask();
    Vec3 spot = Motor().WorldPlacerPosition();
    // The ray starts at the body's centre, so a runner killed in mid-air is still caught on the
    // ground below. With no hit in range, the height of the placer stays.
    if (RayCastHelper::RaycastNearest(Motor().WorldBodyCenterPosition(), Axis::Down, _deathRaycastDistance, ground)) {
        spot.y = RayCastHelper::LastResult[0].Point.y;
    }
    // The object goes to the spot while guard and dog give up their offsets from it, all in the
    // same time, so both arrive at the runner.
    _sequence = Tween::Sequence(*this)
                    .Append(Tween::LocalMove(GetTransform(), spot, duration))
                    .Join(Tween::LocalMove(_guardAndDogGraphics->GuardTransform(), {}, duration))
                    .Join(Tween::LocalMove(_guardAndDogGraphics->DogTransform(), {}, duration));
}

void GuardAndDogBehaviour::RunIntoTrain() {
    if (!_guardAndDogGraphics->IsVisible()) {
        return;
    }
    StopTweens();
    const Vec3 camera = _mainCharacterSystem->MainCamera()->GetTransform().Position();
    // With the camera at x 1 and z 50 and a distance of 3, both head for (1, 0, 53). Guard and dog
    // are moved themselves, in world space, and the object stays behind.
    const Vec3 spot{camera.x, 0, camera.z + _movingTrainHitCameraDistance};
    _sequence = Tween::Sequence(*this)
                    .Append(Tween::Move(_guardAndDogGraphics->GuardTransform(), spot, _trainHitCatchupTime))
                    .Join(Tween::Move(_guardAndDogGraphics->DogTransform(), spot, _trainHitCatchupTime));
    _guardAndDogGraphics->SetTriggersDelayed("HitByMovingTrain", _dogTrainFlyDelay, _guardTrainFlyDelay);
}

Routine GuardAndDogBehaviour::DelayedJump() {
    // The delay is worked out once, as the wait begins, so a later change of speed or distance
    // does not alter it.
    co_await WaitSeconds{ReactionDelay()};
    _guardAndDogGraphics->SetTrigger("Jump");
    _guardAndDogGraphics->SetBool("Jumping", true);
    const CharacterMotorConfig& config = Motor().Config();
    // Setting it after the wait matters, as `UpdateMovement` applies it from the next call on.
    // With a jump height of 2 and a share of 0.5, the guard's jump is reckoned for a height of 1.
    _jumpVelocity = JumpUtils::InitialJumpVelocity(config.JumpHeight * _relativeGuardJumpHeight, config.Gravity);
}

Routine GuardAndDogBehaviour::DelayedDive() {
    co_await WaitSeconds{ReactionDelay()};
    _guardAndDogGraphics->SetBool("Jumping", false);
    _guardAndDogGraphics->SetBool("Falling", true);
    // This replaces the velocity of a jump under way instead of adding to it.
    _jumpVelocity = Motor().Config().JumpDiveVelocityY;
}

void GuardAndDogBehaviour::HandleLaneChange(int direction) {
    if (!IsInAir() && !_killed && direction != 0) {
        // No delay is needed, since x already trails the runner through `_followX`; only the
        // animation is started here.
        _guardAndDogGraphics->SetTrigger(direction < 0 ? "LaneChangeLeft" : "LaneChangeRight");
    }
}

void GuardAndDogBehaviour::HandleJump() {
    if (!IsInAir() && !_killed) {
        // A move that is still waiting is dropped, so the pair carries out the latest one alone.
        StopAllRoutines();
        StartRoutine(DelayedJump());
    }
}

void GuardAndDogBehaviour::HandleDive() {
    // A dive, unlike a jump, is also accepted in the air, where it cuts the jump short.
    if (!_killed) {
        StopAllRoutines();
        StartRoutine(DelayedDive());
    }
}

void GuardAndDogBehaviour::HandleLand() {
    // Value and target are set together, so the floor is at the new ground height at once instead
    // of easing towards it.
    _followY.Value = _followY.Target = Motor().LastGroundedY();
    StopAllRoutines();
    _guardAndDogGraphics->SetBool("Jumping", false);
    _guardAndDogGraphics->SetBool("Falling", false);
}

void GuardAndDogBehaviour::HandleFlight() {
    // `FallBack` ends by hiding the pair, so one that is hidden already has nothing to do.
    if (_guardAndDogGraphics->IsVisible()) {
        FallBack(_characterFlyFallback);
    }
}

void GuardAndDogBehaviour::HandleStumble(const DeathCause& cause) {
    if (_killed || (_tutorialSystem && _tutorialSystem->IsRunTutorialActive())) {
        return;
    }
    _guardAndDogGraphics->SetTrigger("Stumble");
    // A stumble on top of another does not raise the sound again.
    if (!cause.WasStumbling && _playGuardProximityAudio) {
        _playGuardProximityAudio->Raise();
    }
    // An earlier `FallBack` or `ReviveReset` may have left the pair hidden.
    _guardAndDogGraphics->SetVisible(true);
    TweenDistance(_minDistance, _catchupTime);
}

void GuardAndDogBehaviour::HandleOnKilled(const DeathCause& cause) {
    _killed = true;
    // A jump or dive still waiting would otherwise play over the catch.
    StopAllRoutines();
    if (_debug) {
        EngineLog::Info(Format("HandleOnKilled. Cause type: {0} Stumble type: {1} horizontal impact: {2}, vertical "
                               "impact: {3} was stumbling {4} ",
                               cause.Type, Stumble().GetStumbleType(cause), cause.HorizontalImpact,
                               cause.VerticalImpact, cause.WasStumbling));
    }
    // A head-on hit by a moving train is tested first and takes precedence over the cause's death
    // animation. A cause with neither leaves the pair as it is.
    if (cause.IsHeadOnWith(_movingTrainType)) {
        RunIntoTrain();
    } else if (cause.DeathAnimation) {
        _guardAndDogGraphics->SetVisible(true);
        CatchUp(cause.DeathAnimation->CatchupTime());
        _guardAndDogGraphics->SetTrigger(cause.DeathAnimation->Trigger());
    }
}

void GuardAndDogBehaviour::HandleRewind() {
    // The pair drops back in the tutorial only if it is in view; a hidden one keeps its distance.
    if (_guardAndDogGraphics->IsVisible()) {
        TweenDistance(_guardTutorialFallbackDistance, _catchupTime);
    }
}

void GuardAndDogBehaviour::HandleThemeLoaded(Ref<ThemeConfig> themeConfig) {
    _guardAndDogGraphics->SetVisuals(*themeConfig);
    // New visuals start out hidden, and `EnterRunSetup` or a stumble shows them.
    _guardAndDogGraphics->SetVisible(false);
    _guardAndDogGraphics->GetTransform().SetLocalPosition({});
}

VORN_REFLECT(GuardAndDogBehaviour, Component) {
    FIELDS(_minDistance, _maxDistance, _catchupTime, _catchupResetTime, _laneChangeSmoothTime, _groundHeightSmoothTime,
           _relativeGuardJumpHeight);
    FIELDS(_dogTrainFlyDelay, _guardTrainFlyDelay, _movingTrainHitCameraDistance, _trainHitCatchupTime,
           _movingTrainType);
    FIELDS(_characterFlyFallback, _guardTutorialFallbackDistance, _deathRaycastDistance, _playGuardProximityAudio,
           _debug, _guardAndDogGraphics);
}

} // namespace VORN::Tarnox
