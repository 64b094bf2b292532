/*
 * Turns commands such as start, jump, swipe, dive and fly into changes of three shared things: the
 * run record, the lane record and `Velocity`. Most commands also swap the current state object,
 * which then drives the following frames. Only the teleport, the world shift and the snap to a
 * lane place the transform directly here. Gestures end a block on forward acceleration, such as
 * the one a knockback sets, so the order in which that flag is written matters wherever one
 * command triggers another.
 */
#include "runner/character/motor/CharacterMotor.h"

#include "core/EngineLog.h"
#include "foundation/common/SystemProvider.h"
#include "records/world/Layers.h"
#include "runner/character/motor/CharacterAbilityInstance.h"
#include "runner/character/motor/CustomJumpSettings.h"
#include "runner/character/motor/CustomJumpingState.h"
#include "runner/character/motor/DeterministicJumpingState.h"
#include "runner/character/motor/DivingState.h"
#include "runner/character/motor/FlyingState.h"
#include "runner/character/motor/IdleState.h"
#include "runner/character/motor/JumpUtils.h"
#include "runner/character/motor/JumpingState.h"
#include "runner/character/motor/LaneStateInfo.h"
#include "runner/character/motor/MotorState.h"
#include "runner/character/motor/RollingState.h"
#include "runner/character/motor/RunningState.h"
#include "runner/character/motor/WallClimpingState.h"
#include "runner/session/RunTutorial.h"
#include "runner/world/WorldConstants.h"

// What the motor can be told to do. Its step through a frame is in CharacterMotorMovement.cpp.

namespace VORN::Tarnox {

using WorldConstants::CellWidth;

// The speed target starts at the config's initial speed even when `elapsedRunTime` is above zero;
// the point on the ramp takes effect with the next `UpdateForwardSpeedTarget`.
void CharacterMotor::StartMotor(float elapsedRunTime) {
    ResetRunAndLaneStateInfo(elapsedRunTime);
    Velocity = {};
    IsActive = true;
    DisableBoundaryImpact = false;
    SetColliderEnable(true);
    _surfaceLayerMask = Layers::Environment.Mask() | Layers::Ground.Mask() | Layers::UpperFloor.Mask();
    SwitchState<RunningState>();
    // The reset above drops a lane change without an event, so this tells listeners that none is
    // under way.
    _events->OnLaneChangeFinished.Raise();
}

void CharacterMotor::ResetMotor(bool soft) {
    _tutorialSystem = SystemProvider::Instance()->GetSystemOf<RunTutorial>();
    if (!soft) {
        Velocity.z = 0;
        IsActive = false;
        // Hands the abilities their config and re-sorts them by use, on which their getters
        // depend.
        _abilities->ProcessAbilities(_config);
    }
    // A soft reset reads the elapsed time before the record holding it is replaced, and so carries
    // it over.
    ResetRunAndLaneStateInfo(soft ? ElapsedRunTime() : 0);
    SwitchState<IdleState>();
}

void CharacterMotor::ResetRunAndLaneStateInfo(float elapsedRunTime) {
    // Assigning a whole new record also puts the fields not named here back to their defaults, so
    // nothing from the last run lingers.
    _runStateInfo = {.ForwardSpeedTarget = _config->InitialTargetSpeed, .ElapsedRunTime = elapsedRunTime};
    _laneStateInfo = {};
}

// `OnExit` runs while the old state is still current, and `OnEnter` once the new one is, so `IsIn`
// gives matching answers in both. The local copy keeps the old state alive until `OnEnter` has
// seen it. `Motor` must be set before `OnEnter`, which may need it.
void CharacterMotor::SwitchState(Shared<MotorState> newState) {
    const Shared<MotorState> previous = _currentState;
    if (previous) {
        previous->OnExit(newState);
    }
    _currentState = newState;
    newState->Motor = this;
    newState->OnEnter(previous);
    OnStateSwitched.Raise();
}

// With the centre at half the height, as `UpdateCollision` sets it, the halves cancel and only the
// skin is left. Height 1.8, skin 0.08 and centre 0.9 give a lift of 0.98, less 0.9, so the
// transform ends 0.08 above `rootPosition`.
void CharacterMotor::Teleport(Vec3 rootPosition) {
    const float lift = _controller->SkinWidth + _controller->Height() / 2;
    _controller->GetTransform().SetPosition(rootPosition + (Axis::Up * lift - _controller->Center()));
}

void CharacterMotor::WorldReposition(float amount) {
    // The transform moves first, so the state and the listeners already read the new place. The
    // state is told because jumps and flights are set up with an absolute start z, which would
    // otherwise be off by `amount`.
    _controller->GetTransform().SetPosition(WorldPlacerPosition() + Axis::Back * amount);
    if (_currentState) {
        _currentState->OnWorldRepositioned(amount);
    }
    OnWorldRepositioned.Raise(amount);
}

float CharacterMotor::SpeedModifier() const {
    // A target of zero counts as 1, so distances scaled by this don't collapse. An initial speed
    // of 10 and a target of 15 give 1.5.
    return ForwardSpeedTarget() == 0 ? 1 : ForwardSpeedTarget() / _config->InitialTargetSpeed;
}

bool CharacterMotor::CanAccelerate() const {
    // A null tutorial system counts as no tutorial.
    const bool inTutorial = _tutorialSystem && _tutorialSystem->IsRunTutorialActive();
    return IsActive && _config->TargetSpeedAccelerationDuration > 0 && !inTutorial;
}

// The speed is derived from the run time and not stepped, so a change in the abilities' limits
// shows at the next call. At 25 of 100 seconds, between 10 and 20, the target is 12.5.
void CharacterMotor::UpdateForwardSpeedTarget() {
    const float progress = InverseLerp(0, _config->TargetSpeedAccelerationDuration, ElapsedRunTime());
    SetForwardSpeedTarget(Lerp(_abilities->MinSpeed(), _abilities->MaxSpeed(), progress));
}

void CharacterMotor::AdjustSpeedTarget(float offset) {
    // Moves the clock and not the speed, so later updates carry on from the new point. An offset
    // of 0.1 on a ramp of 200 seconds adds 20 seconds.
    _runStateInfo.ElapsedRunTime += _config->TargetSpeedAccelerationDuration * offset;
    UpdateForwardSpeedTarget();
}

float CharacterMotor::LanePosition() const {
    // Lane 0 is centred on x = 0, and between lanes the result is a fraction: halfway to the
    // right-hand lane is 0.5.
    return WorldBodyCenterPosition().x / CellWidth;
}

bool CharacterMotor::CanChangeLane(int direction) const {
    const LaneStateInfo& lane = _laneStateInfo;
    // The product is negative only when the swipe points against the change. Going from 0 to 1, a
    // swipe of -1 gives -1 and counts as a reversal; a swipe of 1 gives 1 and is refused.
    const bool reverses = (lane.TargetLane - lane.SourceLanePosition) * direction < 0;
    return !lane.IsChangingLane ||
           (reverses && lane.RunDistanceWhileLaneChanging >= _config->MinimumTravelBeforeAllowingLaneChange);
}

bool CharacterMotor::IsChangingLaneTowardsBoundary(int direction) const {
    // The lanes are -1, 0 and 1, so an outer lane's number equals the direction that leads off the
    // route from it. In lane 1 a swipe of 1 matches; in lane 0 it does not. Expects a direction of
    // -1 or 1.
    return direction == (IsChangingLane() ? _laneStateInfo.TargetLane : RoundToInt(LanePosition()));
}

bool CharacterMotor::ChangeLane(int laneOffset) {
    if (laneOffset == 0 || _laneStateInfo.LaneChangeSpeedModifier == 0 || !CanChangeLane(laneOffset)) {
        return false;
    }
    if (!_config->AllowLaneChangingTowardsBoundaries && IsChangingLaneTowardsBoundary(laneOffset)) {
        // Repeated swipes against the edge cause one impact; the mark stays until a lane change or
        // a reset clears it.
        if (!std::exchange(_laneStateInfo.HadBoundaryImpact, true)) {
            ForceBoundaryImpact(laneOffset);
        }
        return true;
    }

    _laneStateInfo.HadBoundaryImpact = false;
    // Forgets the obstacle already reported, so that the new move may report it again.
    _laneStateInfo.EntityHitThisMove = nullptr;
    // Must come before `BeginLaneChange`, which can start a knockback that blocks acceleration
    // again.
    SetCanAccelerateForward(true);
    // A runner that stands still or is knocked back changes lane as if at the lowest speed.
    const float pace = Velocity.z > 0 ? Velocity.z / _abilities->MinSpeed() : 1;
    // A faster run changes lane sooner, over the same forward distance. With a lowest speed of 10
    // and a duration of 0.3, running at 20 gives a pace of 2 and 0.15 seconds: 3 units either way.
    const float duration = _abilities->LaneChangeDuration() / pace;
    if (IsChangingLane()) {
        ReverseLaneChange(laneOffset, duration);
    } else {
        BeginLaneChange(laneOffset, duration);
    }
    _events->OnLaneChangeStarted.Raise(laneOffset);
    return true;
}

void CharacterMotor::BeginLaneChange(int laneOffset, float duration) {
    if (IsIn<RollingState>()) {
        SwitchState<RunningState>();
    } else if (IsIn<WallClimpingState>()) {
        // Leaves the runner in `JumpingState`, so the hop below is not added on top of the
        // knockback.
        StartKnockback();
    }

    LaneStateInfo& lane = _laneStateInfo;
    lane.IsChangingLane = true;
    lane.SourceLanePosition = LanePosition();
    // The source keeps the exact position while the target is a whole lane: from 0.1, a swipe of 1
    // runs from 0.1 to 1.
    lane.TargetLane = RoundToInt(lane.SourceLanePosition) + laneOffset;
    lane.LaneChangeDuration = duration;
    lane.LaneChangeElapsedTime = 0;
    lane.RunDistanceWhileLaneChanging = 0;
    lane.StartedOnRamp = _runStateInfo.TouchingRamp;

    // `Grounded` reads a stored flag, so the jumping states are ruled out as well, lest the hop
    // overwrite a jump's upward speed.
    const bool standing = Grounded() && !IsIn<JumpingState>() && !IsIn<DeterministicJumpingState>();
    if (_config->JumpOnGroundedLaneChanges && !lane.StartedOnRamp && standing &&
        GetSurfaceKind() == SurfaceKind::TrainTop) {
        Velocity.y = JumpUtils::EvalulateInitialJumpVelocity(0, 0, _abilities->Gravity(), duration);
    }
}

// `laneOffset` must not be zero, since it is a divisor below; `ChangeLane` sees to that.
void CharacterMotor::ReverseLaneChange(int laneOffset, float duration) {
    LaneStateInfo& lane = _laneStateInfo;
    const int direction = std::clamp(laneOffset, -1, 1);
    const float position = LanePosition();
    const int nearest = RoundToInt(position);

    // For a single step this is the nearest lane, which may be the one being left behind. Going
    // from 0 to 1 and swiping back at 0.3, it is 0, as wanted. At 0.7 it is 1, which is not the
    // source lane, so the next lines move it on to 0.
    lane.TargetLane = RoundToInt(position + laneOffset - direction);
    if (lane.TargetLane == nearest && lane.TargetLane != RoundToInt(lane.SourceLanePosition)) {
        lane.TargetLane = nearest + direction;
    }
    lane.SourceLanePosition = position;
    lane.LaneChangeElapsedTime = 0;
    // Only the share of a lane still to cover is paid for: turning back to 0 at 0.3 takes 0.3 of
    // the full duration.
    lane.LaneChangeDuration = duration * std::abs((position - lane.TargetLane) / laneOffset);
}

void CharacterMotor::CancelLaneChanging() {
    constexpr float SecondsPerLane = 0.5f;
    LaneStateInfo& lane = _laneStateInfo;
    if (!lane.IsChangingLane) {
        return;
    }
    // Has to be read before the next line overwrites the source. Cancelled at 0.4 on the way from
    // 0 to 1, the change runs from 0.4 to 0 in 0.2 seconds.
    lane.TargetLane = RoundToInt(lane.SourceLanePosition);
    lane.SourceLanePosition = LanePosition();
    lane.LaneChangeElapsedTime = 0;
    lane.LaneChangeDuration = std::abs(lane.TargetLane - lane.SourceLanePosition) * SecondsPerLane;
}

void CharacterMotor::AbortLaneChange() {
    SetIsChangingLane(false);
    _events->OnLaneChangeFinished.Raise();
}

void CharacterMotor::MoveToNearestLane() {
    Vec3 position = WorldPlacerPosition();
    position.x = RoundToInt(LanePosition()) * CellWidth;
    _controller->GetTransform().SetPosition(position);
}

void CharacterMotor::ForceBoundaryImpact(int direction) {
    if (!DisableBoundaryImpact) {
        // There is no obstacle at the route's edge, so listeners get a null block and entity type.
        NotifySideImpact(direction > 0 ? HorizontalImpactType::Right : HorizontalImpactType::Left, nullptr, nullptr);
    }
}

bool CharacterMotor::IsInForgivingJumpTimebox() const {
    return _runStateInfo.TimeSinceGroundedLast < _config->GroundedTimeExtensionForForgivingJumps;
}

bool CharacterMotor::HasMultiJumpsRemaining() const {
    const int limit = _abilities->JumpLimit();
    // A runner who drops off a ledge without jumping has a count of 0, so a limit of 2 still
    // leaves both jumps in the air.
    return limit > 1 && JumpCount() < limit;
}

bool CharacterMotor::CanJump() const {
    const bool hasFirstJump = JumpCount() == 0 && (Grounded() || IsInForgivingJumpTimebox());
    return !JumpDisallowed() && (hasFirstJump || HasMultiJumpsRemaining());
}

// While acceleration is blocked, as after a knockback, a permitted gesture makes no jump. It is
// still used up and lifts the block, so the next one can jump.
bool CharacterMotor::Jump() {
    const bool canJump = CanJump();
    if (canJump && CanAccelerateForward()) {
        const float height = IsAirJumping() ? _abilities->AirJumpHeight() : _abilities->JumpHeight();
        if (const AnimationCurve* curve = _abilities->JumpCurveOverride()) {
            // Passes false because the count is raised below for both kinds of jump.
            ForceCustomJump(height, *curve, false);
        } else {
            ForceRelativeJump(height);
        }
        // Comes after `OnJumpStarted`, whose listeners therefore find this jump not yet counted.
        ++_runStateInfo.JumpCount;
    }
    SetCanAccelerateForward(true);
    return canJump;
}

void CharacterMotor::ForceRelativeJump(float height) {
    SwitchState<JumpingState>();
    // Set after the switch, so that nothing a state does on leaving or entering can overwrite it.
    Velocity.y = JumpUtils::InitialJumpVelocity(std::max(height, 0.0f), _abilities->Gravity());
    _events->OnJumpStarted.Raise({.IsUserTriggeredJump = true});
}

void CharacterMotor::ForceCustomJump(float height, const AnimationCurve& curve, bool incrementJumpCounter) {
    const Vec3 feet = WorldPlacerPosition();
    const float seconds = JumpUtils::JumpApexTime(std::max(height, 0.0f), _config->Gravity);
    CustomJumpSettings settings{.HeightCurve = curve,
                                .Speed = ForwardSpeedTarget(),
                                .Height = height,
                                .Distance = seconds * ForwardSpeedTarget(),
                                .ApexTime = 0.5f,
                                .IsUserTriggeredJump = true};
    ForceCustomJump(feet.z, feet.y, std::move(settings), incrementJumpCounter);
}

void CharacterMotor::ForceCustomJump(float startZ, float startY, CustomJumpSettings settings,
                                     bool incrementJumpCounter) {
    // Copied out first, since `settings` is moved from before the event is raised.
    const JumpEventData jump{settings.IsUserTriggeredJump};
    settings.Height = std::max(settings.Height, 0.0f);
    SwitchState<CustomJumpingState>()->SetupJump(startZ, startY, std::move(settings));
    _events->OnJumpStarted.Raise(jump);
    if (incrementJumpCounter) {
        ++_runStateInfo.JumpCount;
    }
    SetCanAccelerateForward(true);
}

void CharacterMotor::ForceJumpTo(float startZ, float startY, float height, float speed) {
    SwitchState<DeterministicJumpingState>()->SetupJump(startZ, startY, std::max(height, 0.0f), speed);
    _events->OnJumpStarted.Raise({.IsUserTriggeredJump = true});
    SetCanAccelerateForward(true);
}

void CharacterMotor::StartKnockback() {
    const float duration = _config->FrontalImpactKnocbackDuration;
    // A distance of 2 in 0.4 seconds gives -5. The duration is a divisor and must be above zero.
    Velocity.z = -_config->FrontalImpactKnocbackDistance / duration;
    Velocity.y = JumpUtils::EvalulateInitialJumpVelocity(0, 0, _abilities->Gravity(), duration);
    _runStateInfo.StopRunningWhenGroundedNext = true;
    // Holds until a swipe, jump or dive sets it back, so the runner doesn't push straight into the
    // obstacle again.
    SetCanAccelerateForward(false);
    SwitchState<JumpingState>();
}

bool CharacterMotor::Dive() {
    SetCanAccelerateForward(true);
    if (Grounded()) {
        SwitchState<RollingState>();
    } else {
        // Replaces the vertical speed instead of adding to it, which cuts a rising jump short at
        // once.
        Velocity.y = _abilities->DiveSpeed();
        SwitchState<DivingState>();
    }
    return true;
}

void CharacterMotor::CancelRolling() {
    if (const auto rolling = _currentState.As<RollingState>()) {
        rolling->CancelRoll();
    }
}

void CharacterMotor::Fly(float targetHeight, float duration, float flightSpeed, float heightAdjustTime) {
    const Vec3 feet = WorldPlacerPosition();
    SwitchState<FlyingState>()->SetupFlight(feet.z, feet.y, std::max(targetHeight, 0.0f), duration, flightSpeed,
                                            heightAdjustTime);
    SetCanAccelerateForward(true);
    // A flight uses up one jump: from a count of 0, a limit of 2 leaves one and a limit of 1
    // leaves none.
    ++_runStateInfo.JumpCount;
}

void CharacterMotor::ExtendFlight(float targetHeight, float duration, float flightSpeed) {
    const auto flight = _currentState.As<FlyingState>();
    if (!flight) {
        EngineLog::Warning("Trying to extend non-existing flight");
        return;
    }
    flight->ExtendFlight(std::max(targetHeight, 0.0f), duration, flightSpeed);
}

// An ability is in use while it has at least one user, so the motor joins or leaves, and other
// users can keep it on.
void CharacterMotor::SetUser(CharacterAbilityInstance& ability, bool uses) {
    if (uses) {
        ability.RegisterUser(this);
    } else {
        ability.UnregisterUser(this);
    }
}

void CharacterMotor::SetFastDive(bool fastDive) {
    SetUser(*_abilities->FastDiveAbility(), fastDive);
}

void CharacterMotor::ShrinkColliders(bool shrink) {
    SetUser(*_abilities->ShrinkAbility(), shrink);
}

void CharacterMotor::UpdateCollision() {
    const float height = _abilities->ColliderHeight();
    _controller->SetHeight(height);
    // Half the height keeps the capsule's bottom at the transform. Shrinking from 1.8 to 0.9 moves
    // the centre from 0.9 to 0.45, so the top comes down and the feet stay put.
    _controller->SetCenter({0, height / 2, 0});
}

VORN_ENUM(HorizontalImpactType, Unknown, Left, CornerLeft, Frontal, CornerRight, Right);
VORN_ENUM(VerticalImpactType, Unknown, Head, Center, Legs);

VORN_REFLECT(CharacterMotorConfig, DataAsset) {
    FIELDS(Gravity, StickToGround, SkipHolesLookaheadDistance, InitialTargetSpeed, FinalTargetSpeed,
           TargetSpeedAccelerationDuration);
    FIELDS(LaneChangeDuration, LaneChangeXCurve, JumpOnGroundedLaneChanges, MinimumTravelBeforeAllowingLaneChange,
           AllowLaneChangingTowardsBoundaries);
    FIELDS(JumpHeight, AirJumpHeight, GroundedTimeExtensionForForgivingJumps, JumpDiveVelocityY, RollDuration,
           _endRollAutomatically);
    FIELDS(ColliderHeight, LowerImpactMaxHeight, UpperImpactMinHeight, FrontalImpactKnocbackDuration,
           FrontalImpactKnocbackDistance, LowerImpactHeightRatioThreshold, CornerImpactRegionDepthMin,
           CornerImpactRegionDepthMax, CornerImpactRegionWidth, SurfaceMaxUpwardsSpeed);
    FIELDS(WallClimbEnabled, MaxWallClimpDistance, WallClimpFinishJumpHeight, WallClimpFinishJumpSpeed,
           WallClimpAcceleration, WallClimpTargetSpeed, WallClimpMaxZenithAngle, SpeedBoostMaxSpeed);
}

VORN_REFLECT(CharacterMotorEvents, Component) {
    FIELDS(OnLand, OnJumpStarted, OnRollStarted, OnRollFinished, OnFallStarted, OnLaneChangeStarted,
           OnLaneChangeFinished, OnDiveStarted, OnTeleportingStarted, OnTeleportingFinished, OnFlightStarted,
           OnFlightFinished);
    FIELDS(OnLaneChangeFrontalImpact, OnFrontalImpact, OnLowerImpact, OnUpperImpact, OnSideImpact);
}

VORN_REFLECT(CharacterMotor, RunnerBody) {
    FIELDS(_config, _events, _abilities, _collision, _controller, _entityTypes);
}

} // namespace VORN::Tarnox
