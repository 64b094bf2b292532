#pragma once

#include "engine/scene/LayerMask.h"
#include "runner/character/motor/CharacterAbilityInstance.h"
#include "runner/character/motor/CharacterCollision.h"
#include "runner/character/motor/CharacterMotorAbilities.h"
#include "runner/character/motor/CharacterMotorConfig.h"
#include "runner/character/motor/CustomJumpSettings.h"
#include "runner/character/motor/ImpactFrameState.h"
#include "runner/character/motor/LaneStateInfo.h"
#include "runner/character/motor/RunStateInfo.h"
#include "runner/world/CharacterMotorEvents.h"
#include "runner/world/CollisionEventData.h"
#include "runner/world/Runner.h"
#include "runner/world/chunks/Block.h"
#include "runner/world/entities/EntityType.h"
#include "runner/world/entities/EntityTypeReference.h"

namespace VORN::Tarnox {

class MotorState;
class RunTutorial;

enum class SurfaceKind { None, Default, TrainTop };

/// Moves the runner along +z over three lanes. It is kinematic: the current `MotorState` sets `Velocity` each frame,
/// the capsule is moved by it, and the state reacts to what was touched. The run calls `UpdateMovement` once a frame.
class CharacterMotor final : public RunnerBody {
public:
    /// Without ground contact, a greater vertical speed means airborne.
    static constexpr float MinimalVerticalSpeed = 0.01f;
    static constexpr float LaneChangeThreshold = 0.01f;

    const CharacterMotorConfig& Config() const { return *_config; }
    CharacterMotorEvents& Events() const override { return *_events; }
    CharacterMotorAbilities& Abilities() const { return *_abilities; }
    CharacterCollision& Collision() const { return *_collision; }

    // Life cycle.
    /// Sets off running, that far into the speed ramp.
    void StartMotor(float elapsedRunTime);
    /// Parks the runner. A soft reset keeps the speed ramp and leaves the motor active.
    void ResetMotor(bool soft);
    void ResetRunAndLaneStateInfo(float elapsedRunTime);
    void UpdateMovement();

    /// Null until the first reset or start. Others may keep a state after it was left.
    const Shared<MotorState>& CurrentState() const { return _currentState; }
    template <class T>
    bool IsIn() const {
        return dynamic_cast<T*>(_currentState.get()) != nullptr;
    }
    void SwitchState(Shared<MotorState> newState);
    template <class T>
    Shared<T> SwitchState() {
        const auto state = New<T>();
        SwitchState(state);
        return state;
    }

    // Place.
    /// The feet.
    Vec3 WorldPlacerPosition() const override { return _controller->GetTransform().Position(); }
    Vec3 WorldBodyCenterPosition() const override { return WorldPlacerPosition() + _controller->Center(); }
    /// Stands the capsule on `rootPosition`.
    void Teleport(Vec3 rootPosition);
    /// Moves back along z with the rest of the world.
    void WorldReposition(float amount);
    bool Grounded() const { return _runStateInfo.Grounded; }
    float LastGroundedY() const { return _runStateInfo.LastGroundedY; }
    SurfaceKind GetSurfaceKind() const;
    Vec3 LastImpactVelocity() const { return _impactFrameState.ImpactVelocity; }
    Ref<Block> LastGroundBlock() const { return _impactFrameState.BottomBlock; }
    Ref<EntityType> LastGroundEntityType() const { return _impactFrameState.BottomEntityType; }

    // Speed.
    float ForwardSpeedTarget() const override { return _runStateInfo.ForwardSpeedTarget; }
    void SetForwardSpeedTarget(float speed) { _runStateInfo.ForwardSpeedTarget = speed; }
    float ElapsedRunTime() const { return _runStateInfo.ElapsedRunTime; }
    /// The speed over the initial speed, for scaling distances.
    float SpeedModifier() const override;
    bool CanAccelerate() const;
    bool CanAccelerateForward() const override { return _runStateInfo.CanAccelerateForward; }
    void SetCanAccelerateForward(bool can) { _runStateInfo.CanAccelerateForward = can; }
    void UpdateForwardSpeedTarget();
    /// Skips ahead by that share of the speed ramp.
    void AdjustSpeedTarget(float offset);
    /// Both last until the next frame of running.
    void AddSpeedBoost(float additive, float multiplier) { SetFixedSpeedBoost((Velocity.z + additive) * multiplier); }
    void SetFixedSpeedBoost(float targetSpeed) { Velocity.z = std::min(_config->SpeedBoostMaxSpeed, targetSpeed); }

    // Lanes.
    /// Whether the gesture was used up; one against the route's edge is, without moving.
    bool ChangeLane(int laneOffset);
    /// During a change, only a reversal is possible.
    bool CanChangeLane(int direction) const;
    bool IsChangingLaneTowardsBoundary(int direction) const;
    bool IsChangingLane() const { return _laneStateInfo.IsChangingLane; }
    /// Seconds that the change under way, or the last one, takes from where it began.
    float LaneChangeDuration() const { return _laneStateInfo.LaneChangeDuration; }
    void SetIsChangingLane(bool changing) { _laneStateInfo.IsChangingLane = changing; }
    /// Heads back to the lane that it came from.
    void CancelLaneChanging();
    /// Stays where it is.
    void AbortLaneChange();
    void MoveToNearestLane();
    void ForceBoundaryImpact(int direction);

    // Jumps, dives and flights.
    /// Whether the gesture was used up.
    bool Jump();
    bool Dive();
    bool CanJump() const;
    bool HasMultiJumpsRemaining() const;
    int JumpCount() const { return _runStateInfo.JumpCount; }
    bool IsAirJumping() const { return JumpCount() > 0; }
    bool IsInForgivingJumpTimebox() const;
    bool JumpDisallowed() const { return _runStateInfo.DisallowJump; }
    void SetJumpDisallowed(bool disallowed) { _runStateInfo.DisallowJump = disallowed; }
    void ForceRelativeJump(float height);
    void ForceCustomJump(float height, const AnimationCurve& curve, bool incrementJumpCounter);
    void ForceCustomJump(float startZ, float startY, CustomJumpSettings settings, bool incrementJumpCounter);
    /// The same arc from that point, however the runner arrives.
    void ForceJumpTo(float startZ, float startY, float height, float speed);
    void StartKnockback();
    void CancelRolling();
    void Fly(float targetHeight, float duration, float flightSpeed, float heightAdjustTime);
    /// `duration` counts from the start of the flight.
    void ExtendFlight(float targetHeight, float duration, float flightSpeed);
    bool IsFlying() const override { return _runStateInfo.IsFlying; }
    void SetIsFlying(bool flying) { _runStateInfo.IsFlying = flying; }
    float LandingPoint() const override { return _runStateInfo.LandingPoint; }
    void SetLandingPoint(float z) { _runStateInfo.LandingPoint = z; }
    void SetFastDive(bool fastDive);

    // The capsule.
    bool ColliderEnable() const { return _collision->ColliderEnable(); }
    void SetColliderEnable(bool enable) { _collision->SetColliderEnable(enable); }
    void ShrinkColliders(bool shrink);
    /// Gives the capsule the height that the abilities ask for.
    void UpdateCollision();

    // The steps that states are made of.
    void ApplyGravity();
    void AccelerateToTargetSpeed();
    void ApplyLaneChangeVelocity();
    void AdjustVelocityToSurface(Vec3 surfaceNormal);
    void UpdateLaneChangeSpeedModifier(const Block* block);
    void StickToGround();
    void UpdateGroundedInfo();
    /// Starts falling if airborne and on the way down, and says so.
    bool CheckFalling();
    /// Both say whether the move was an impact, now dealt with; the state may have changed.
    bool CheckFrontalImpact(const ImpactFrameState& impactState);
    bool CheckSideImpact(const ImpactFrameState& impactState);
    void NotifyLanding() { _events->OnLand.Raise(); }
    void NotifyLowerImpact(const ImpactFrameState& impactState);
    void NotifySideImpact(HorizontalImpactType horizontalImpact, Ref<Block> sideBlock, Ref<EntityType> entityType);

    Event<> OnStateSwitched;
    bool DisableBoundaryImpact = false; ///< A swipe against the route's edge is no stumble.

private:
    VORN_REFLECTED;

    /// Where the body is, in lanes.
    float LanePosition() const;
    void BeginLaneChange(int laneOffset, float duration);
    void ReverseLaneChange(int laneOffset, float duration);
    void UpdateGrounding();
    void ProbeRamps();
    bool HandleCornerImpact(const ImpactFrameState& impact);
    bool IsAlreadyReported(const SceneObject* obstacle) const {
        return obstacle && obstacle == _laneStateInfo.EntityHitThisMove;
    }
    void SetUser(CharacterAbilityInstance& ability, bool uses);

    Ref<CharacterMotorConfig> _config;
    Ref<CharacterMotorEvents> _events;
    Ref<CharacterMotorAbilities> _abilities;
    Ref<CharacterCollision> _collision;
    Ref<CharacterController> _controller;
    Ref<EntityTypeReference> _entityTypes;

    RunStateInfo _runStateInfo;
    LaneStateInfo _laneStateInfo;
    ImpactFrameState _impactFrameState;
    Shared<MotorState> _currentState;
    Ref<RunTutorial> _tutorialSystem;
    LayerMask _surfaceLayerMask; ///< What the runner can stand on, for the surface test; set when it starts running.
    float _gravityThisFrame = 0; ///< What gravity has added to the vertical speed for the coming move.
};

} // namespace VORN::Tarnox
