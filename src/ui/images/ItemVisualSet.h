#pragma once

#include "engine/scene/SceneObject.h"

namespace VORN {

class Sprite;

} // namespace VORN

namespace VORN::Tarnox {

/// How an item looks in the menus.
struct ItemVisualSet {
    virtual ~ItemVisualSet() = default;

    Shared<Sprite> Icon;
    Ref<SceneObject> MenuModel; ///< A template.
};

} // namespace VORN::Tarnox
