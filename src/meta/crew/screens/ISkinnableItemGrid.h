#pragma once

#include <functional>

#include "meta/crew/ISkinnableItem.h"

namespace VORN::Tarnox {

class SkinnableItemGridCell;

/// What a cell needs of the grid that filled it.
class ISkinnableItemGrid {
public:
    virtual void HandleCellSelected(SkinnableItemGridCell& cell) = 0;
    virtual void HandleCellCleanedUp(SkinnableItemGridCell& cell) = 0;
    /// Raised when the host moves the highlight; only the item id counts.
    virtual Event<ItemSkinIdentifier>& HighlightedItemChanged() = 0;

protected:
    ~ISkinnableItemGrid() = default;
};

} // namespace VORN::Tarnox
