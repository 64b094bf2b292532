#pragma once

#include <cmath>

/// Jumps under constant acceleration. `accelY` is signed: negative pulls down.
namespace VORN::Tarnox::JumpUtils {

inline float JumpApexTime(float apexHeight, float accelY) {
    return std::sqrt(-2 * apexHeight / accelY);
}
inline float InitialJumpVelocity(float apexHeight, float accelY) {
    return -accelY * JumpApexTime(apexHeight, accelY);
}
inline float JumpVelocityAt(float t, float apexHeight, float accelY) {
    return InitialJumpVelocity(apexHeight, accelY) + accelY * t;
}
inline float FallingFromRestY(float t, float accelY) {
    return accelY * t * t / 2;
}

/// The height above the take-off point.
inline float RelativeJumpY(float t, float apexHeight, float accelY) {
    return InitialJumpVelocity(apexHeight, accelY) * t + FallingFromRestY(t, accelY);
}

/// When a jump from `y0` passes `y1` on its way down; not a number when that lies above the apex.
inline float JumpTime(float y0, float y1, float apexHeight, float accelY) {
    const float takeOff = InitialJumpVelocity(apexHeight, accelY);
    return -(takeOff + std::sqrt(takeOff * takeOff + 2 * accelY * (y1 - y0))) / accelY;
}

/// The take-off velocity of the arc from `y0` that is at `y1` after `duration`.
inline float EvalulateInitialJumpVelocity(float y0, float y1, float accelY, float duration) {
    return (y1 - y0 - FallingFromRestY(duration, accelY)) / duration;
}

/// The height of that arc at time `t`.
inline float EvaluateJump(float y0, float y1, float accelY, float duration, float t) {
    return y0 + EvalulateInitialJumpVelocity(y0, y1, accelY, duration) * t + FallingFromRestY(t, accelY);
}

} // namespace VORN::Tarnox::JumpUtils
