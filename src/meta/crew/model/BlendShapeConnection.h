#pragma once

#include "meta/crew/model/CharacterGraphics.h"

namespace VORN::Tarnox {

/// The rotations are lanes of the quaternion, not angles.
enum class BlendShapeControlParameter {
    Position_X,
    Position_Y,
    Position_Z,
    Rotation_X,
    Rotation_Y,
    Rotation_Z,
    Scale_X,
    Scale_Y,
    Scale_Z
};

struct BlendShapeConnection {
    BlendShapeControlParameter Source = BlendShapeControlParameter::Position_X;
    int TargetIndex = 0;
    bool Disabled = false;
};

} // namespace VORN::Tarnox
