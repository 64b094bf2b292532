/*
 * Turns the events of the motor, the stumble logic and two channels into animator parameters and
 * effects. ListenToMovement connects them once, from OnCreate. Lane changes, jumps, falls and
 * landings mostly set parameters, while _isRolling joins the dive, the roll and the landing so
 * that they act as one move. A death may start a throw or a delayed guard catch, and both must be
 * undone by CenterModel and InterruptGuardCatchAnimation before the runner is shown running again.
 */
#include "runner/character/graphics/CharacterGraphicsController.h"

#include "engine/render/Camera.h"
#include "foundation/signals/EventChannel.h"
#include "meta/crew/animation/CharacterAnimatorConstants.h"
#include "runner/character/CharacterStumble.h"
#include "runner/character/DeathCause.h"
#include "runner/character/MainCharacterSystem.h"
#include "runner/character/StumbleData.h"
#include "runner/character/animation/CharacterAnimationConfig.h"
#include "runner/character/animation/SmoothLayerWeightSetter.h"
#include "runner/character/camera/CameraController.h"
#include "runner/character/effects/CharacterEffectsController.h"
#include "runner/character/motor/CharacterMotor.h"
#include "runner/session/ActivePowerups.h"
#include "runner/world/chunks/Block.h"
#include "runner/world/entities/EntityType.h"

namespace VORN::Tarnox {

using namespace CharacterAnimatorConstants;

namespace {

constexpr float HeadstartBoostSeconds = 1.7f;
// Tiers up to 2 get the boost alone; from 3 on the puff is added.
constexpr int HighestHeadstartTierWithoutPuff = 2;

} // namespace

void CharacterGraphicsController::ListenToMovement() {
    using Self = CharacterGraphicsController;
    _events->OnLaneChangeStarted.Add(this, &Self::OnLaneChanged);
    _events->OnJumpStarted.Add(this, &Self::OnJump);
    _events->OnDiveStarted.Add(this, &Self::OnDive);
    _events->OnRollStarted.Add(this, &Self::OnRoll);
    _events->OnRollFinished.Add(this, &Self::EndRoll);
    _events->OnFallStarted.Add(this, &Self::OnFallStarted);
    _events->OnLand.Add(this, &Self::OnLand);
    _stumble->OnStumble.Add(this, &Self::OnStumble);
    _stumble->OnStumbleRecovered.Add(_effectsController.Get(), &CharacterEffectsController::HideDizzyStars);
    _stumble->OnKilled.Add(this, &Self::OnDeath);
    _reviveEventChannel->AddListener(this, &Self::OnRevive);
    _headstartIncreasedEventChannel->AddListener(this, &Self::OnHeadstartIncreased);
    _motor->OnWorldRepositioned.Add(_effectsController.Get(), &CharacterEffectsController::HideRollDirt);
}

void CharacterGraphicsController::SetRunSpeed(float speed) {
    SetParameter(ParamFloat_SpeedMultiplier, speed);
}

void CharacterGraphicsController::MatchRunSpeed() {
    const float target = _motor->ForwardSpeedTarget();
    // The animation runs at 1 for the initial speed: a target of 30 over an initial 20 gives 1.5.
    // A target of 0 also gives 1, since the runner would otherwise freeze in mid-stride.
    SetRunSpeed(target == 0 ? 1 : target / _motor->Config().InitialTargetSpeed);
}

void CharacterGraphicsController::SetGrind(bool show) {
    SetParameter(ParamBool_Grinding, show);
    if (show)
        _effectsController->ShowGrind();
    else
        _effectsController->HideGrind();
}

void CharacterGraphicsController::LeaveTheAir() {
    SetParameter(ParamBool_Jumping, false);
    SetParameter(ParamBool_Falling, false);
}

void CharacterGraphicsController::OnLaneChanged(int direction) {
    // In the air the change of lane isn't animated, except in a jetpack flight.
    if (StopLaneChangingAnimation || !(_motor->Grounded() || _jetpackActive))
        return;
    // A direction of 0 plays no animation but still ends the grind.
    if (direction != 0)
        SetTrigger(direction < 0 ? ParamTrigger_LaneChangeLeft : ParamTrigger_LaneChangeRight);
    SetGrind(false);
}

void CharacterGraphicsController::OnJump() {
    SetGrind(false);
    // On a board or a pogo stick, an air jump plays the plain jump.
    const bool doubleJump = !_motor->Grounded() && _motor->IsAirJumping() && !_hoverboardActive && !_pogostickActive;
    SetTrigger(doubleJump ? ParamTrigger_DoubleJump : ParamTrigger_Jump);
    SetParameter(ParamBool_Jumping, true);
    SetParameter(ParamBool_Falling, false);
}

void CharacterGraphicsController::OnFallStarted() {
    SetGrind(false);
    SetParameter(ParamBool_Falling, true);
    if (!_hoverboardActive)
        SetParameter(ParamBool_SkipFall, false);
    if (_pogostickActive)
        _effectsController->ShowPogostickEffects(false);
}

void CharacterGraphicsController::OnLand() {
    // A dive sets _isRolling while still in the air, so the dirt has to wait for the landing, and
    // only the ground gives any, not a train's roof.
    if (_isRolling && !_hoverboardActive && LandedOnGround())
        _effectsController->ShowRollDirt();
    // With sneakers or a board, the run speed set for them is left alone.
    if (!_superSneakersActive && !_hoverboardActive)
        MatchRunSpeed();

    const float landSpeed = _motor->LastImpactVelocity().y;
    SetParameter(ParamFloat_LandSpeed, landSpeed);
    LeaveTheAir();
    // With the threshold at 20, a board landing on a train at -25 starts the grind, and the same
    // landing on the ground stops it. At -15 the grind stays as it was.
    if (std::abs(landSpeed) > _grindEffectSpeedThreshold)
        SetGrind(_hoverboardActive && LandedOnTrain());
}

bool CharacterGraphicsController::LandedOnGround() const {
    return _motor->LastGroundEntityType() == _entityTypes->Ground;
}

bool CharacterGraphicsController::LandedOnTrain() const {
    const Ref<EntityType> type = _motor->LastGroundEntityType();
    // The null check keeps a missing ground type from matching a train reference that is itself
    // unset.
    if (type && (type == _entityTypes->MovingTrain || type == _entityTypes->Train))
        return true;
    // Ground whose entity type isn't a train's still counts when its block uses the train config.
    const Ref<Block> block = _motor->LastGroundBlock();
    return block && block->Config() == _animationConfig->TrainConfig;
}

void CharacterGraphicsController::OnDive() {
    // A dive that goes over into a roll comes through here twice, and the exchange lets only the
    // first call set the trigger.
    if (!std::exchange(_isRolling, true))
        SetTrigger(ParamTrigger_Roll);
}

void CharacterGraphicsController::OnRoll() {
    // Unlike a dive, which leaves Jumping set, a roll ends the jump.
    SetParameter(ParamBool_Jumping, false);
    SetGrind(false);
    OnDive();
}

void CharacterGraphicsController::EndRoll() {
    _isRolling = false;
    _effectsController->HideRollDirt();
}

void CharacterGraphicsController::OnEventTriggered(Ref<CharacterAnimationEventType> eventType) {
    if (!NamedAsset::Equals(eventType, _rollFinishedAnimationEvent))
        return;
    // The clip's end closes the roll here, and the motor must be told as well unless its config
    // ends rolls by itself.
    EndRoll();
    if (!_motor->Config().EndRollAutomatically())
        _motor->CancelRolling();
}

void CharacterGraphicsController::OnStumble(const DeathCause& cause) {
    // A hit during an earlier stumble is not shown again. The animator is checked because
    // SetStumbleParameters uses it directly.
    if (cause.WasStumbling || !_animator)
        return;
    const StumbleData data = _stumble->GetStumbleData(cause);
    if (data.StumbleType == StumbleType::Minor)
        _effectsController->ShowBushLeaves();
    else if (data.HorizontalHit != HorizontalImpactType::Frontal || data.VerticalHit == VerticalImpactType::Legs)
        _effectsController->ShowDizzyStars();

    // Brushing the boundary on a board still shows the stars where they apply, but the rider
    // doesn't stumble.
    if (data.StumbleType == StumbleType::Boundary && _hoverboardActive)
        return;
    SetStumbleParameters(data);
    SetTrigger(ParamTrigger_Stumble);
}

void CharacterGraphicsController::SetStumbleParameters(const StumbleData& data) {
    _animator->SetInteger(ParamInt_StumbleType, static_cast<int>(data.StumbleType));
    _animator->SetInteger(ParamInt_HorizontalHit, static_cast<int>(data.HorizontalHit));
    _animator->SetInteger(ParamInt_VerticalHit, static_cast<int>(data.VerticalHit));
}

void CharacterGraphicsController::PlayDeath(const DeathCause& cause) {
    SetStumbleParameters(_stumble->GetStumbleData(cause));
    SetTrigger(cause.WasStumbling ? ParamTrigger_StumbleDeath : ParamTrigger_Die);
}

void CharacterGraphicsController::OnDeath(const DeathCause& cause) {
    if (!_animator)
        return;
    _effectsController->HideDizzyStars();
    // Being hit head-on by a moving train replaces the usual death: no stumble parameters are set
    // and no guard catch follows.
    if (cause.IsHeadOnWith(_entityTypes->MovingTrain)) {
        SetTrigger(ParamTrigger_HitMovingTrain);
        const Vec3 camera = _mainCharacterSystem->MainCamera()->Camera()->GetTransform().Position();
        // The model is thrown to the camera's x at height 0: with the camera at z 100 and a
        // distance of 32, it ends at z 132.
        _trainThrow = Tween::Move(_modelGraphics->GetTransform(),
                                  {camera.x, 0, camera.z + _movingTrainHitCameraDistance}, _movingTrainHitMoveTime);
        return;
    }

    PlayDeath(cause);
    if (cause.DeathAnimation) {
        SetTrigger(cause.DeathAnimation->Trigger());
        _delayedGuardCatch = StartRoutine(GuardCatchRoutine(cause.DeathAnimation->CatchupTime()));
    }
}

Routine CharacterGraphicsController::GuardCatchRoutine(float delay) {
    co_await WaitSeconds{delay};
    SetGuardCatchWeight(1, _animationConfig->CatchLayerWeightSmoothTime);
}

void CharacterGraphicsController::InterruptGuardCatchAnimation() {
    // Stopping the routine comes first, or a catch still waiting out its delay would fade in after
    // the reset or revive.
    StopRoutine(_delayedGuardCatch);
    SetGuardCatchWeight(0, 0);
}

void CharacterGraphicsController::SetGuardCatchWeight(float weight, float smoothTime) {
    if (!_animator)
        return;
    // Without the setter component the weight jumps to its value at once and the smooth time is
    // ignored.
    if (const auto setter = _animator->GetComponent<SmoothLayerWeightSetter>())
        setter->SetWeight(_animationConfig->GuardCatchLayer, weight, smoothTime);
    else
        _animator->SetLayerWeight(_animationConfig->GuardCatchLayer, weight);
}

void CharacterGraphicsController::ShowFakeTutorialDeath(const DeathCause& cause, float fakeReviveDelay) {
    if (!_animator)
        return;
    // PlayDeath alone starts neither the guard catch nor the train throw, so the later force-run
    // trigger has nothing else to undo.
    PlayDeath(cause);
    StartRoutine(SetForceRunDelayed(fakeReviveDelay));
}

Routine CharacterGraphicsController::SetForceRunDelayed(float delay) {
    co_await WaitSeconds{delay};
    LeaveTheAir();
    SetTrigger(ParamTrigger_ForceRun);
}

void CharacterGraphicsController::CenterModel() {
    // A throw still running would go on moving the model after it has been centred.
    _trainThrow.Kill();
    _modelGraphics->GetTransform().SetLocalPosition({});
}

void CharacterGraphicsController::OnRevive() {
    CenterModel();
    InterruptGuardCatchAnimation();
    SetTrigger(ParamTrigger_RunStart);
    SetTrigger(ParamTrigger_Roll);
    _effectsController->ShowReviveEffect();
    _stumble->Revive();
}

void CharacterGraphicsController::OnHeadstartIncreased() {
    SetTrigger(ParamTrigger_GetOnBoard);
    _effectsController->ShowJetpackBoostEffect(HeadstartBoostSeconds);
    if (_activePowerups->HeadstartTier->Value() > HighestHeadstartTierWithoutPuff)
        _effectsController->ShowJetpackPuffEffect();
}

} // namespace VORN::Tarnox
