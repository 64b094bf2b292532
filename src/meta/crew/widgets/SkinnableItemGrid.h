#pragma once

#include "engine/scene/Component.h"
#include "meta/crew/ISkinnableItem.h"
#include "meta/crew/screens/ISkinnableItemGrid.h"
#include <functional>

namespace VORN {

class Camera;
} // namespace VORN

namespace VORN::Tarnox {

class ScrollingGridController;
class SkinnableItemGridCell;
class UIRecycleScrollingElement;

/// Lists characters or boards in a recycling grid of cells. The host decides what is inspected (highlighted) and what a
/// tap does; the grid marks the profile's selected item and the highlighted one, and rebuilds its list at every build.
/// Main thread only.
class SkinnableItemGrid : public Component, public ISkinnableItemGrid {
public:
    using Filter = std::function<bool(const ISkinnableItem&)>;
    using Sorter = std::function<bool(const ISkinnableItem&, const ISkinnableItem&)>;

    void HandleCellSelected(SkinnableItemGridCell& cell) override;
    void HandleCellCleanedUp(SkinnableItemGridCell& cell) override;
    Event<ItemSkinIdentifier>& HighlightedItemChanged() override { return OnHighlightedItemChanged; }

    /// Scrolls to the highlighted item when asked and listed.
    void BuildGrid(bool autoScroll);
    /// The cells in view are filled again.
    void RebuildGrid();
    /// Frees the cells, keeping the slots.
    void CleanupGrid();

    void HighlightSelectedItem() { HighlightedItem = SelectedItemIdentifier(); }
    void SetHighlightedItem(ItemSkinIdentifier identifier, bool notify);
    /// Null when none is listed.
    Shared<ISkinnableItem> GetHighlightedItem() const;
    int GetHighlightedItemIndex() const;
    Shared<ISkinnableItem> GetItem(int index) const { return _itemList.at(index); }
    int ItemCount() const { return static_cast<int>(_itemList.size()); }
    /// For the next build; an empty one takes all, in the manager's order.
    void SetFilter(Filter filter) { _itemFilter = std::move(filter); }
    void SetSorter(Sorter sorter) { _itemSorter = std::move(sorter); }
    /// Null while no cell carries the highlight.
    Ref<SkinnableItemGridCell> SelectedCell() const { return _selectedCell; }

    /// The profile's selected item.
    virtual ItemSkinIdentifier SelectedItemIdentifier() const = 0;
    /// A fresh copy of every candidate, in the manager's order.
    virtual std::vector<Shared<ISkinnableItem>> GetItems() const = 0;

    Event<ItemSkinIdentifier> OnHighlightedItemChanged;
    Event<Ref<SkinnableItemGridCell>> OnCellDoubleClicked; ///< A tap on the cell that already carries the highlight.
    Event<Ref<SkinnableItemGridCell>> OnCellClicked;       ///< A tap on any other cell.
    ItemSkinIdentifier HighlightedItem;

protected:
    virtual void BuildElement(UIRecycleScrollingElement& element, int index);

private:
    VORN_REFLECTED;

    void BuildItemList();
    void SelectCell(SkinnableItemGridCell& cell);

    Ref<ScrollingGridController> _gridController;
    Ref<SkinnableItemGridCell> _gridCellTemplate;
    Ref<SkinnableItemGridCell> _selectedCell;
    std::vector<Shared<ISkinnableItem>> _itemList;
    Filter _itemFilter;
    Sorter _itemSorter;
};

} // namespace VORN::Tarnox
