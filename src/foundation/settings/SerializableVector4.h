/*
 * Holds four floats for settings, filled from a Vec4's x, y, z and w in order.
 */
#pragma once

#include "core/Math.h"

namespace VORN {

struct SerializableVector4 {
    SerializableVector4() = default;
    SerializableVector4(Vec4 vector) : a(vector.x), b(vector.y), c(vector.z), d(vector.w) {}

    float a = 0, b = 0, c = 0, d = 0;
};

} // namespace VORN
