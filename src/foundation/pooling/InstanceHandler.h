#pragma once

#include <functional>

#include "engine/scene/SceneObject.h"

namespace VORN {

/// Replacements for how pools make and destroy instances; empty for the engine's way. A pool's own come first.
struct InstanceHandler {
    using InstantiateDelegate = std::function<Ref<SceneObject>(SceneObject& original, Vec3 position, Quat rotation)>;
    using DestroyDelegate = std::function<void(SceneObject& instance)>;

    static inline InstantiateDelegate InstantiateDelegates;
    static inline DestroyDelegate DestroyDelegates;
};

} // namespace VORN
