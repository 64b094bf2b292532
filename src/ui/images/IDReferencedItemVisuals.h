/*
 * Ties an id to a set of item visuals held in the data, with shortcuts to the set's icon and
 * model.
 */
#pragma once

#include "engine/scene/SceneObject.h"
#include "ui/images/ItemVisualSet.h"

namespace VORN {

class Sprite;

} // namespace VORN

namespace VORN::Tarnox {

class IDReferencedItemVisuals : public DataAsset {
public:
    Shared<Sprite> GetIcon() const { return ItemVisualSet.Icon; }
    Ref<SceneObject> GetMenuModelTemplate() const { return ItemVisualSet.MenuModel; }

    std::string ID;
    Tarnox::ItemVisualSet ItemVisualSet;
};

} // namespace VORN::Tarnox
