#pragma once

namespace VORN::Tarnox {

struct RunStateInfo {
    bool Grounded = false;
    float GroundedDistance = 0; ///< Run since the last landing.
    float TimeSinceGroundedLast = 0;
    float LastGroundedY = 0;
    bool StopRunningWhenGroundedNext = false;
    bool CanAccelerateForward = true; ///< Clear while the runner is held; the next jump gesture only releases it.
    bool TouchingRamp = false;
    float ForwardSpeedTarget = 0;
    int JumpCount = 0;
    float ElapsedRunTime = 0; ///< Drives the speed ramp.
    bool IsFlying = false;
    float LandingPoint = 0; ///< The z at which the flight ends.
    bool DisallowJump = false;
};

} // namespace VORN::Tarnox
