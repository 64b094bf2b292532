#pragma once

#include "engine/scene/SceneObject.h"

namespace VORN::Tarnox {

struct PickupDecorationMapping {
    std::string Id; ///< A pickup's.
    Ref<SceneObject> Template;
};

} // namespace VORN::Tarnox
