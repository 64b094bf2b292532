#pragma once

#include <functional>

#include "engine/scene/Transform.h"
#include "meta/crew/ISkinnableItem.h"
#include "meta/crew/widgets/SkinnableItemGrid.h"

namespace VORN {

class Camera;
} // namespace VORN

namespace VORN::Tarnox {

class UIRecycleScrollingElement;

/// Its cells render their boards with `_gridCamera`, their models placed under `_grid3DElementsRoot`.
class BoardGrid final : public SkinnableItemGrid {
public:
    ItemSkinIdentifier SelectedItemIdentifier() const override;
    std::vector<Shared<ISkinnableItem>> GetItems() const override;

protected:
    void BuildElement(UIRecycleScrollingElement& element, int index) override;

private:
    VORN_REFLECTED;

    Ref<Camera> _gridCamera;
    Ref<Transform> _grid3DElementsRoot; ///< On a layer that only `_gridCamera` sees.
};

} // namespace VORN::Tarnox
