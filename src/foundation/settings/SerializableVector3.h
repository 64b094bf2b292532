#pragma once

#include "core/Math.h"

namespace VORN {

/// Vectors as a settings file writes them: {"a": 1, "b": 2, "c": 3}.
struct SerializableVector3 {
    SerializableVector3() = default;
    SerializableVector3(Vec3 vector) : a(vector.x), b(vector.y), c(vector.z) {}

    Vec3 AsVector3() const { return {a, b, c}; }

    float a = 0, b = 0, c = 0;
};

} // namespace VORN
