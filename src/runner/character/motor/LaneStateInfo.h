#pragma once

#include "engine/scene/SceneObject.h"

namespace VORN::Tarnox {

struct LaneStateInfo {
    bool IsChangingLane = false;
    float LaneChangeElapsedTime = 0;
    float LaneChangeDuration = 0;
    float LaneChangeSpeedModifier = 1; ///< From the block underfoot; 0 forbids lane changes.
    float RunDistanceWhileLaneChanging = 0;
    int TargetLane = 0;
    float SourceLanePosition = 0;       ///< Where the change began, in lanes.
    Ref<SceneObject> EntityHitThisMove; ///< Already reported during this change.
    bool StartedOnRamp = false;
    bool HadBoundaryImpact = false;
};

} // namespace VORN::Tarnox
