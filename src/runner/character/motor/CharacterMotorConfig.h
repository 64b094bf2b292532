#pragma once

#include "engine/animation/AnimationCurve.h"
#include "engine/scene/Object.h"

namespace VORN::Tarnox {

/// Tunes the runner's motion, in world units and seconds. Abilities override some of these while they are in use.
class CharacterMotorConfig final : public DataAsset {
public:
    /// When false, a roll lasts until something cancels it.
    bool EndRollAutomatically() const { return _endRollAutomatically; }

    float Gravity = -40;
    bool StickToGround = true;
    float SkipHolesLookaheadDistance = 4; ///< Holes shorter than this are run over.

    float InitialTargetSpeed = 25;
    float FinalTargetSpeed = 35;
    float TargetSpeedAccelerationDuration = 60; ///< 0 or less keeps the initial speed.

    float LaneChangeDuration = 0.5f; ///< At the lowest speed; it shrinks in proportion as the runner speeds up.
    AnimationCurve LaneChangeXCurve = AnimationCurve::Linear(0, 0, 1, 1);
    bool JumpOnGroundedLaneChanges = true;                ///< Hop from roof to roof.
    float MinimumTravelBeforeAllowingLaneChange = 5.625f; ///< Before a change may be reversed.
    bool AllowLaneChangingTowardsBoundaries = false;

    float JumpHeight = 3;
    float AirJumpHeight = 3;
    float GroundedTimeExtensionForForgivingJumps = 0.5f; ///< How long after running off an edge a jump still works.
    float JumpDiveVelocityY = -50;
    float RollDuration = 1.5f;

    float ColliderHeight = 1;
    /// Shares of the runner's height: an obstacle met below the first hits the legs, above the second the head.
    float LowerImpactMaxHeight = 0.33f;
    float UpperImpactMinHeight = 0.66f;
    float FrontalImpactKnocbackDuration = 1;
    float FrontalImpactKnocbackDistance = 33.75f;
    float LowerImpactHeightRatioThreshold = 0.8f; ///< The highest edge that it trips over, as a share of its height.
    /// How much of each end of an obstacle's side counts as a corner, at the initial and at the final speed.
    float CornerImpactRegionDepthMin = 8;
    float CornerImpactRegionDepthMax = 15;
    float CornerImpactRegionWidth = 5.66f; ///< The same for its front.
    float SurfaceMaxUpwardsSpeed = 75;

    bool WallClimbEnabled = false;
    float MaxWallClimpDistance = 7;
    float WallClimpFinishJumpHeight = 1;
    float WallClimpFinishJumpSpeed = 5;
    float WallClimpAcceleration = 10;
    float WallClimpTargetSpeed = 15;
    float WallClimpMaxZenithAngle = 115; ///< Degrees from straight up; a steeper descent crashes instead.

    float SpeedBoostMaxSpeed = 40;

private:
    VORN_REFLECTED;

    bool _endRollAutomatically = false;
};

} // namespace VORN::Tarnox
