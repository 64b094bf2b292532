#pragma once

#include "core/Math.h"
#include "core/Ref.h"

namespace VORN {
class Camera;
class Transform;
} // namespace VORN

namespace VORN::Tarnox {

/// Where the camera wants to be. Modifiers write it each frame, and the camera eases toward it.
struct CameraContext {
    Ref<VORN::Camera> Camera;
    Vec3 Focus;            ///< What the camera looks at, from its own position.
    Ref<Transform> Anchor; ///< The runner.
    Vec3 Position;
    Vec3 FocusOffset;
    float FieldOfView = 0;
    Vec3 Speed;
};

} // namespace VORN::Tarnox
