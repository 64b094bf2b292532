#pragma once

#include "core/Math.h"
#include "core/Time.h"

#include <cmath>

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

/// The same for counting up. Steps round upwards, so a count down can stall above its target.
class SmoothInt {
public:
    SmoothInt(int value = 0) : Value(value), Target(value) {}
    operator int() const { return Value; }

    /// Gives the step taken.
    int Update() {
        const int before = Value;
        if (Value != Target) {
            Value = CeilToInt(DampedStep(static_cast<float>(Value), static_cast<float>(Target), _velocity, Duration));
        }
        return Value - before;
    }

    int Value;
    int Target;
    float Duration = 0;

private:
    float _velocity = 0;
};

/// Each axis glides at its own pace.
class SmoothVector3 {
public:
    SmoothVector3(Vec3 value = {}) : Value(value), Target(value) {}
    operator Vec3() const { return Value; }

    void Update() {
        for (int axis = 0; axis < 3; ++axis) {
            Value[axis] = DampedStep(Value[axis], Target[axis], _velocity[axis], Duration[axis]);
        }
    }

    Vec3 Value;
    Vec3 Target;
    Vec3 Duration;

private:
    Vec3 _velocity;
};

} // namespace VORN::Tarnox
