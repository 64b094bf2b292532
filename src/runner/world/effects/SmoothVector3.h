/*
 * Glides a vector to its target, with a separate velocity for each axis.
 */
#pragma once

#include "runner/world/effects/SmoothFloat.h"

namespace VORN::Tarnox {

/// Each axis glides at its own pace.
class SmoothVector3 {
public:
    // Starts at rest; setting only Value later makes it glide back to Target.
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
