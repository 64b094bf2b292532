#pragma once

#include "meta/crew/animation/AnimatorStateConstraints.h"
#include "meta/crew/animation/HoverboardAnimationData.h"
#include "meta/crew/display/MenuModelTransformOffset.h"

namespace VORN::Tarnox {

/// A part that an upgrade adds, and where it sits under the board's root.
struct BoardAddition {
    Ref<VORN::SceneObject> SceneObject;
    Vec3 Position;
    Vec3 Rotation; ///< Degrees.
};

} // namespace VORN::Tarnox
