#pragma once

#include "core/Math.h"

namespace VORN::Tarnox {

struct TransformState {
    Vec3 Position;
    Quat Rotation;
    Vec3 Scale{1};
};

} // namespace VORN::Tarnox
