/*
 * Feeds the available boards to the generic item grid and tells it which one is selected. Each
 * cell gets the grid's camera and 3D root while it is built, so that its model is drawn by that
 * camera.
 */
#include "meta/crew/screens/BoardGrid.h"

#include <algorithm>

#include "engine/render/Camera.h"
#include "meta/crew/BoardsManager.h"
#include "meta/crew/CharactersManager.h"
#include "meta/crew/screens/BoardGridCell.h"
#include "meta/crew/widgets/SkinnableItemGridCell.h"
#include "meta/shared/badges/BreadcrumbNotificationNode.h"
#include "records/AppManagers.h"
#include "ui/scrolling/ScrollListSnapping.h"

namespace VORN::Tarnox {

ItemSkinIdentifier BoardGrid::SelectedItemIdentifier() const {
    const BoardUpgradeIdentifier selected = BoardUpgradeIdentifier::FromID(BoardsManager::SelectedBoard());
    return {selected.Board, selected.Upgrade};
}

// The list is a snapshot of shared pointers, converted to the item interface; a later change of
// the available boards does not reach it.
std::vector<Shared<ISkinnableItem>> BoardGrid::GetItems() const {
    const auto& available = AppManagers::Boards().GetAvailableBoards();
    return {available.begin(), available.end()};
}

void BoardGrid::BuildElement(UIRecycleScrollingElement& element, int index) {
    // Comes before the base call because the cell's `SetData` reads the models root. The reference
    // cast throws for an element that is not a `BoardGridCell`.
    dynamic_cast<BoardGridCell&>(element).SetRenderElements(_gridCamera, _grid3DElementsRoot);
    SkinnableItemGrid::BuildElement(element, index);
}
VORN_REFLECT(BoardGrid, SkinnableItemGrid) {
    FIELDS(_gridCamera, _grid3DElementsRoot);
}

} // namespace VORN::Tarnox
