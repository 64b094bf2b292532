#pragma once

#include "runner/world/effects/SmoothFloat.h"

namespace VORN::Tarnox {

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

} // namespace VORN::Tarnox
