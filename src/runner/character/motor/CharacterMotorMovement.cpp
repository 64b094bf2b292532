/*
 * Carries the motor through one frame: the current state sets Velocity, the controller moves by
 * it, and the contacts met on the way go back to the state. UpdateMovement fixes that order, while
 * the steps that states call share its impact frame, run info and lane info. Contacts are read
 * only after the move, so a step called from OnBeforeMovement still sees those of the frame
 * before. The impact checks return true once they have dealt with a contact, which lets the
 * calling state stop there.
 */
#include "engine/physics/Physics.h"
#include "foundation/utilities/RayCastHelper.h"
#include "records/world/Layers.h"
#include "runner/character/motor/CharacterMotor.h"
#include "runner/character/motor/FallingState.h"
#include "runner/character/motor/IdleState.h"
#include "runner/character/motor/LaneStateInfo.h"
#include "runner/character/motor/RunStateInfo.h"
#include "runner/character/motor/RunningState.h"
#include "runner/character/motor/WallClimpingState.h"
#include "runner/world/WorldConstants.h"
#include "runner/world/chunks/Block.h"
#include "runner/world/entities/EntityType.h"
#include "runner/world/entities/IEntityProvider.h"

// The motor's step through a frame, and the pieces of it that states call.

namespace VORN::Tarnox {
namespace {

constexpr float kRampRayDistance = 50;

/// `normal` is of unit length.
Vec3 Project(Vec3 vector, Vec3 normal) {
    return normal * glm::dot(vector, normal);
}

// Only the first result counts, so a ramp is not found when something else fills that slot. The
// hit is returned by value because ProbeRamps holds two at once, and the second cast reuses the
// slot.
std::optional<RaycastHit> FindRamp(Vec3 origin, Vec3 direction) {
    if (!RayCastHelper::Raycast(origin, direction, kRampRayDistance, Layers::Environment.Mask(), TriggerRule::Ignore))
        return std::nullopt;
    const RaycastHit& hit = RayCastHelper::LastResult[0];
    return hit.Collider->Owner().Tag() == RampTag ? std::optional(hit) : std::nullopt;
}

/// The hit, copied out of the shared slot.
std::optional<RaycastHit> CastDown(Vec3 origin, float distance, LayerMask layers,
                                   TriggerRule triggers = TriggerRule::Collide) {
    if (!RayCastHelper::Raycast(origin, Axis::Down, distance, layers, triggers))
        return std::nullopt;
    return RayCastHelper::LastResult[0];
}

} // namespace

void CharacterMotor::UpdateMovement() {
    const float dt = Time::DeltaTime();
    if (CanAccelerate()) {
        _runStateInfo.ElapsedRunTime += dt;
        UpdateForwardSpeedTarget();
    }

    // Each call goes to whichever state is current by then, and keeps it alive should it replace itself.
    const auto state = [this] { return _currentState; };
    // ApplyGravity may not run this frame, and a value left from the last one would then distort
    // the move below.
    _gravityThisFrame = 0;
    if (_currentState) {
        state()->OnBeforeMovement();
    } else {
        // Without a state there would be nothing to receive the callbacks after the move.
        SwitchState<IdleState>();
    }

    // Moving at the frame's mean vertical speed keeps a jump on the same arc at any frame rate.
    _collision->ClearImpactFrame();
    // At gravity -40 and a frame of 0.02 s, a fall from rest already has Velocity.y at -0.8.
    // Taking back half of that moves the runner at -0.4, the mean of 0 and -0.8.
    _controller->Move((Velocity - Axis::Up * (_gravityThisFrame / 2)) * dt);
    _impactFrameState = _collision->ImpactFrame();
    state()->OnCollision(_impactFrameState);

    // A paused frame touches nothing, which must not read as a fall.
    if (dt <= 0) {
        _impactFrameState.Bottom = Grounded();
    }
    // A low edge met from the side is stepped onto: the feet go up here, and CheckSideImpact
    // clears the vertical speed.
    if (_impactFrameState.LowerSide) {
        const Vec3 feet = WorldPlacerPosition();
        Teleport({feet.x, _impactFrameState.SideImpactY, feet.z});
    }
    // Landing sets LastGroundedY to the feet, so the ramp probe, which can only raise it, must
    // follow. Both precede the state's callback, where CheckFalling relies on Grounded.
    UpdateGrounding();
    ProbeRamps();
    state()->OnAfterMovement(_impactFrameState);
}

void CharacterMotor::UpdateGrounding() {
    RunStateInfo& run = _runStateInfo;
    if (!_impactFrameState.Bottom) {
        // Losing contact for a moment while hardly moving up or down does not end grounding; a
        // real jump or fall exceeds the limit. Nothing here can turn it back on.
        run.Grounded = run.Grounded && std::abs(Velocity.y) <= MinimalVerticalSpeed;
        return;
    }
    if (run.Grounded) {
        return;
    }

    // Reached only on the change from air to ground, so the jump count is reset and the landing
    // announced once per landing.
    run.Grounded = true;
    run.GroundedDistance = 0;
    run.LastGroundedY = WorldPlacerPosition().y;
    run.JumpCount = 0;
    Velocity.y = -MinimalVerticalSpeed;
    SetFastDive(false);
    NotifyLanding();
    // The request is used up as it is read, so it stops one landing and not the next.
    if (std::exchange(run.StopRunningWhenGroundedNext, false)) {
        Velocity.z = 0;
    }
}

void CharacterMotor::ProbeRamps() {
    const Vec3 center = WorldBodyCenterPosition();
    const auto below = FindRamp(center, Axis::Down);
    const auto ahead = FindRamp(center, Axis::Forward);
    _runStateInfo.TouchingRamp = below || ahead;

    // The camera and the chaser follow this height, so it starts to rise as the ramp comes near.
    float& groundY = _runStateInfo.LastGroundedY;
    if (below) {
        groundY = std::max(groundY, below->Point.y);
    }
    if (ahead && ahead->Point.y > groundY) {
        // The pull grows with nearness: at distance 10 the factor is (1 - 10 / 50) * 0.25 = 0.2,
        // so a ramp point 3 above the ground height raises it by 0.6 this frame.
        groundY = Lerp(groundY, ahead->Point.y, (1 - ahead->Distance / kRampRayDistance) * 0.25f);
    }
}

void CharacterMotor::ApplyGravity() {
    // Resting on the ground needs no gravity. A jump already counted does, even if the last move
    // still touched the ground at take-off.
    if (_impactFrameState.Bottom && JumpCount() < 1) {
        return;
    }
    // UpdateMovement takes half of this back, and it holds one call's worth only, so call this at
    // most once a frame.
    _gravityThisFrame = _abilities->Gravity() * Time::DeltaTime();
    Velocity.y += _gravityThisFrame;
}

void CharacterMotor::AccelerateToTargetSpeed() {
    const Block* ground = _impactFrameState.BottomBlock;
    // The speed is set outright, not eased towards. A target of 25 on a block with modifier 0.8
    // gives 20; without a block or its config the modifier is 1.
    Velocity.z = ForwardSpeedTarget() * (ground && ground->Config() ? ground->Config()->SpeedModifier() : 1);
}

void CharacterMotor::UpdateLaneChangeSpeedModifier(const Block* block) {
    _laneStateInfo.LaneChangeSpeedModifier = block && block->Config() ? block->Config()->LaneChangeSpeedModifier() : 1;
}

void CharacterMotor::ApplyLaneChangeVelocity() {
    const float dt = Time::DeltaTime();
    LaneStateInfo& lane = _laneStateInfo;
    if (!lane.IsChangingLane || dt == 0) {
        Velocity.x = 0;
        return;
    }
    lane.RunDistanceWhileLaneChanging += std::abs(Velocity.z) * dt;
    // The modifier stretches or squeezes time: at 0.5 the change takes twice as long.
    lane.LaneChangeElapsedTime += dt * lane.LaneChangeSpeedModifier;

    const bool timeIsUp = lane.LaneChangeElapsedTime > lane.LaneChangeDuration;
    const float share =
        timeIsUp
            ? 1
            : _config->LaneChangeXCurve.Evaluate(InverseLerp(0, lane.LaneChangeDuration, lane.LaneChangeElapsedTime));
    // The source may lie between lanes. Going from 0 to 1, a share of 0.5 aims for half a cell
    // width.
    const float goal = std::lerp(lane.SourceLanePosition, static_cast<float>(lane.TargetLane), share);
    const float gap = goal * WorldConstants::CellWidth - WorldBodyCenterPosition().x;
    // Measuring from where the body really is makes up for earlier error, and dividing by dt
    // closes the whole gap in this move.
    Velocity.x = gap / dt;
    // Time alone does not end the change: a runner held back by something keeps being steered
    // until it is close enough. The flag drops first, so listeners see the change as over.
    if (timeIsUp && std::abs(gap) < LaneChangeThreshold) {
        lane.IsChangingLane = false;
        _events->OnLaneChangeFinished.Raise();
    }
}

void CharacterMotor::AdjustVelocityToSurface(Vec3 surfaceNormal) {
    // Takes out the part of the velocity that points into the surface, but leaves z alone so that
    // slopes cost no forward speed. At 20 forward against a 45 degree ramp, y goes from 0 to 10
    // and z stays 20.
    const Vec3 into = Project(Velocity, surfaceNormal);
    Velocity.x -= into.x;
    Velocity.y = std::min(Velocity.y - into.y, _config->SurfaceMaxUpwardsSpeed);
}

void CharacterMotor::StickToGround() {
    // A lane change may leave a roof, and sticking would pull the runner down; one begun on a ramp
    // still follows the slope.
    if (!_config->StickToGround || (IsChangingLane() && !_laneStateInfo.StartedOnRamp)) {
        return;
    }
    const LayerMask ground = Layers::Environment.Mask() | Layers::Ground.Mask();
    const Vec3 center = WorldBodyCenterPosition();
    const float reach = _controller->Height() / 2 + 0.5f;
    const Vec3 lookahead = center + Axis::Forward * _config->SkipHolesLookaheadDistance;

    // With a controller height of 1, reach is 1: the ray under the runner goes down 2, the one
    // ahead only 1. The second finds the far side of a short hole.
    const auto below = CastDown(center, 2 * reach, ground);
    if (const auto hit = below ? below : CastDown(lookahead, reach, ground)) {
        // Off a low ledge the ground is in reach but not touched: keep the speed of the drop, or the runner would
        // hover.
        const bool dropping = below && !_impactFrameState.Bottom;
        // On flat ground this is 0. Running at 20 down a 45 degree slope it is -10, which keeps
        // the runner on the surface.
        const float alongSurface = Velocity.y - Project(Velocity, hit->Normal).y;
        Velocity.y = std::min({-MinimalVerticalSpeed, alongSurface, dropping ? Velocity.y : 0});
        // Set even without contact, so that CheckFalling does not start a fall over a short hole.
        _runStateInfo.Grounded = true;
    }
    UpdateGroundedInfo();
}

void CharacterMotor::UpdateGroundedInfo() {
    RunStateInfo& run = _runStateInfo;
    if (!run.Grounded) {
        run.TimeSinceGroundedLast += Time::DeltaTime();
        return;
    }
    run.TimeSinceGroundedLast = 0;
    run.GroundedDistance += std::abs(Velocity.z) * Time::DeltaTime();
    run.LastGroundedY = WorldPlacerPosition().y;
}

bool CharacterMotor::CheckFalling() {
    // Callers must not switch state again after true, as the runner is then already in
    // FallingState.
    if (Grounded() || Velocity.y >= 0) {
        return false;
    }
    SwitchState<FallingState>();
    return true;
}

SurfaceKind CharacterMotor::GetSurfaceKind() const {
    // The ray starts at the body's center and is a full height long, so it reaches past the feet.
    const auto hit = CastDown(WorldBodyCenterPosition(), _controller->Height(), _surfaceLayerMask, TriggerRule::Ignore);
    const Ref<IEntityProvider> entity = hit ? hit->Collider->GetComponent<IEntityProvider>() : nullptr;
    const EntityType* type = entity ? entity->EntityType() : nullptr;
    const bool onTrain =
        type && (type == _entityTypes->Train || type == _entityTypes->MovingTrain || type == _entityTypes->Ramp);
    return onTrain ? SurfaceKind::TrainTop : SurfaceKind::Default;
}

bool CharacterMotor::CheckFrontalImpact(const ImpactFrameState& impact) {
    if (!IsActive) {
        return false;
    }
    // A low contact counts only when nothing higher was hit. The runner is then put on top of the
    // obstacle and runs on.
    if (!impact.Frontal && !impact.UpperFrontal) {
        if (!impact.LowerFrontal) {
            return false;
        }
        const Vec3 feet = WorldPlacerPosition();
        Teleport({feet.x, impact.LowerFrontalTargetRootY, feet.z});
        Velocity.y = 0;
        NotifyLowerImpact(impact);
        SwitchState<RunningState>();
        return true;
    }
    if (IsChangingLane() && impact.FrontalOffset != FrontalImpactOffset::Middle) {
        return HandleCornerImpact(impact);
    }

    const bool climbable = impact.FrontalBlock && impact.FrontalBlock->IsClimbable();
    // The angle is taken from straight up, so level flight is 90 degrees and passes the default
    // limit of 115, while falling as fast as running is 135 and crashes. Climbing comes before the
    // head check.
    if (_config->WallClimbEnabled && climbable && !Grounded() &&
        AngleBetween(impact.ImpactVelocity, Axis::Up) < _config->WallClimpMaxZenithAngle) {
        SwitchState<WallClimpingState>();
    } else if (impact.UpperFrontal) {
        _events->OnUpperImpact.Raise(
            {impact.FrontalBlock, impact.FrontalEntityType, HorizontalImpactType::Frontal, VerticalImpactType::Head});
    } else {
        SetCanAccelerateForward(false);
        _events->OnFrontalImpact.Raise(
            {impact.FrontalBlock, impact.FrontalEntityType, HorizontalImpactType::Frontal, VerticalImpactType::Center});
    }
    return true;
}

bool CharacterMotor::HandleCornerImpact(const ImpactFrameState& impact) {
    LaneStateInfo& lane = _laneStateInfo;
    if (IsAlreadyReported(impact.FrontalObstacle)) {
        return true;
    }

    // Kept as a copy because ChangeLane below may alter the lane info. Moving right, from 0 to 1,
    // it is 1, and the obstacle's left corner is the near one.
    const float heading = lane.TargetLane - lane.SourceLanePosition;
    const bool nearCorner = impact.FrontalOffset == FrontalImpactOffset::LeftCorner ? heading > 0 : heading < 0;
    const bool hard = impact.FrontalEntityType && impact.FrontalEntityType->ImpactType == ImpactType::Hard;
    const bool bounces = nearCorner && !hard;
    if (bounces) {
        ChangeLane(TruncateToInt(-heading));
    }
    // Noted after ChangeLane, so the obstacle is on record whatever the new change does to the
    // lane info.
    lane.EntityHitThisMove = impact.FrontalObstacle;
    // The ability silences only contacts that do not bounce; a bounce has already turned the
    // runner back and is still reported.
    if (!bounces && _abilities->NoCornerCollision()) {
        return false;
    }

    const auto corner = heading > 0 ? HorizontalImpactType::CornerLeft : HorizontalImpactType::CornerRight;
    _events->OnLaneChangeFrontalImpact.Raise(
        {impact.FrontalBlock, impact.FrontalEntityType, corner, VerticalImpactType::Center});
    return true;
}

bool CharacterMotor::CheckSideImpact(const ImpactFrameState& impact) {
    if (!IsActive || !impact.Side()) {
        return false;
    }
    if (impact.LowerSide) {
        Velocity.y = 0;
        return true;
    }
    if (IsAlreadyReported(impact.SideObstacle)) {
        return true;
    }
    _laneStateInfo.EntityHitThisMove = impact.SideObstacle;

    // The far end of an obstacle is about to pass, so the change goes on.
    if (impact.SideDepth != SideImpactDepth::BackCorner) {
        // Front corner and middle hits end the change whatever the abilities say;
        // NoCornerCollision matters only for the back corner.
        CancelLaneChanging();
    } else if (_abilities->NoCornerCollision()) {
        return false;
    }
    using enum HorizontalImpactType;
    const bool middle = impact.SideDepth == SideImpactDepth::Middle;
    const auto horizontal = impact.Left ? (middle ? Left : CornerLeft) : (middle ? Right : CornerRight);
    NotifySideImpact(horizontal, impact.SideBlock, impact.SideEntityType);
    return true;
}

void CharacterMotor::NotifyLowerImpact(const ImpactFrameState& impact) {
    // Only the event is held back. The step up onto the obstacle in CheckFrontalImpact happens
    // either way.
    if (!_abilities->NoLowerCollision()) {
        _events->OnLowerImpact.Raise({impact.FrontalBlock, impact.LowerFrontalEntityType, HorizontalImpactType::Frontal,
                                      VerticalImpactType::Legs});
    }
}

void CharacterMotor::NotifySideImpact(HorizontalImpactType horizontalImpact, Ref<Block> sideBlock,
                                      Ref<EntityType> entityType) {
    _events->OnSideImpact.Raise({sideBlock, entityType, horizontalImpact, VerticalImpactType::Center});
}

} // namespace VORN::Tarnox
