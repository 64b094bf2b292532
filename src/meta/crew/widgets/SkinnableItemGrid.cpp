/*
 * Turns the items of a subclass into the list that a recycling grid shows, and keeps track of the
 * highlighted cell. A build first filters and sorts the list, then hands its size to the grid
 * controller, which calls back with a cell and an index into that same list. Taps come in from the
 * cells and leave as events; `HighlightedItem` changes only when the host sets it.
 */
#include "meta/crew/widgets/SkinnableItemGrid.h"

#include "core/Text.h"
#include "engine/render/Camera.h"
#include "meta/crew/BoardsManager.h"
#include "meta/crew/CharactersManager.h"
#include "meta/crew/screens/ISkinnableItemGrid.h"
#include "meta/crew/widgets/SkinnableItemGridCell.h"
#include "meta/shared/badges/BreadcrumbNotificationNode.h"
#include "records/AppManagers.h"
#include "ui/scrolling/ScrollingGridController.h"

#include <algorithm>

namespace VORN::Tarnox {

// Must run before the controller is given a count, since cell indices point into the list made
// here.
void SkinnableItemGrid::BuildItemList() {
    std::vector<Shared<ISkinnableItem>> items = GetItems();
    if (_itemFilter) {
        // Runs backwards so that an erase moves only items already tested. With A, B, C, erasing B
        // at 1 puts C at 1, and the loop goes on to A at 0.
        for (int index = static_cast<int>(items.size()) - 1; index >= 0; --index) {
            if (!_itemFilter(*items[index]))
                items.erase(items.begin() + index);
        }
    }
    // The sort is not stable: items that the sorter holds equal may come out in any order, so a
    // sorter that needs a fixed order must break ties itself.
    if (_itemSorter)
        std::ranges::sort(items, [this](const auto& a, const auto& b) { return _itemSorter(*a, *b); });
    _itemList = std::move(items);
}

void SkinnableItemGrid::BuildGrid(bool autoScroll) {
    BuildItemList();
    _gridController->Setup(ItemCount(), _gridCellTemplate.Get(),
                           [this](UIRecycleScrollingElement& element, int index) { BuildElement(element, index); });
    const int highlighted = GetHighlightedItemIndex();
    if (autoScroll && highlighted >= 0)
        _gridController->ScrollToSlot(highlighted);
}

void SkinnableItemGrid::RebuildGrid() {
    BuildItemList();
    _gridController->RebuildGrid(ItemCount());
}

void SkinnableItemGrid::CleanupGrid() {
    _gridController->CleanupSlots();
}

// The field is set before the event, so handlers already read the new value. Without `notify`,
// bound cells keep their old highlight until they are filled again.
void SkinnableItemGrid::SetHighlightedItem(ItemSkinIdentifier identifier, bool notify) {
    HighlightedItem = identifier;
    if (notify)
        OnHighlightedItemChanged.Raise(identifier);
}

// The index counts in the filtered, sorted list: if A is filtered out of A, B, C, a highlighted C
// gives 1. Returns -1 for an empty id or an item that is not listed.
int SkinnableItemGrid::GetHighlightedItemIndex() const {
    if (HighlightedItem.ItemId.empty())
        return -1;
    const auto found = std::ranges::find_if(_itemList, [this](const Shared<ISkinnableItem>& item) {
        return EqualsIgnoreCase(item->ID(), HighlightedItem.ItemId);
    });
    return found == _itemList.end() ? -1 : static_cast<int>(found - _itemList.begin());
}

Shared<ISkinnableItem> SkinnableItemGrid::GetHighlightedItem() const {
    const int index = GetHighlightedItemIndex();
    return index < 0 ? nullptr : _itemList[index];
}

void SkinnableItemGrid::BuildElement(UIRecycleScrollingElement& element, int index) {
    auto& cell = dynamic_cast<SkinnableItemGridCell&>(element);
    const Shared<ISkinnableItem>& item = _itemList.at(index);
    cell.SetSelectedState(false);
    // Binding switches the cell's highlight off, so `SelectCell` has to come after it.
    cell.SetData(item, this, item->ID() == SelectedItemIdentifier().ItemId);
    if (item->ID() == HighlightedItem.ItemId)
        SelectCell(cell);
}

// Leaves the earlier cell's highlight alone; that one goes out when `SetHighlightedItem` notifies
// the cells.
void SkinnableItemGrid::SelectCell(SkinnableItemGridCell& cell) {
    _selectedCell = &cell;
    cell.SetHighlightState(true);
    cell.NotificationNode()->ClearNotification();
}

// No time limit applies: a second tap counts as double however late it comes, and so does the
// first tap on a cell that was highlighted when filled.
void SkinnableItemGrid::HandleCellSelected(SkinnableItemGridCell& cell) {
    if (_selectedCell.Get() == &cell) {
        OnCellDoubleClicked.Raise(&cell);
        return;
    }
    SelectCell(cell);
    OnCellClicked.Raise(&cell);
}

// Otherwise the cell, reused for another item, would still pass for the highlighted one and its
// first tap would count as double.
void SkinnableItemGrid::HandleCellCleanedUp(SkinnableItemGridCell& cell) {
    if (_selectedCell.Get() == &cell)
        _selectedCell = nullptr;
}
VORN_REFLECT(SkinnableItemGrid, Component, ISkinnableItemGrid) {
    FIELDS(_gridController, _gridCellTemplate);
}

} // namespace VORN::Tarnox
