#pragma once

#include "core/Math.h"
#include "core/Time.h"

namespace VORN::Tarnox {

/// This frame's critically damped step toward `target`. A step that is not a number leaves the value as it is.
inline float DampedStep(float current, float target, float& velocity, float duration) {
    const float next = SmoothDamp(current, target, velocity, duration, Time::DeltaTime());
    return std::isnan(next) ? current : next;
}

/// The same for degrees, the short way round.
inline float DampedAngleStep(float current, float target, float& velocity, float duration) {
    const float turn = Repeat(target - current, 360);
    return DampedStep(current, current + (turn > 180 ? turn - 360 : turn), velocity, duration);
}

/// A number that glides to its target, a step for each `Update`, and never passes it.
class SmoothFloat {
public:
    SmoothFloat(float value = 0) : Value(value), Target(value) {}
    operator float() const { return Value; }

    void Update() { Value = DampedStep(Value, Target, _velocity, Duration); }

    float Value;
    float Target;
    float Duration = 0; ///< Roughly the seconds it takes to arrive.

private:
    float _velocity = 0;
};

} // namespace VORN::Tarnox
