/*
 * Binds a recycled cell to one item of a grid and keeps its marks up to date. `SetData` fills the
 * cell and subscribes it to the grid's highlight event, through which each bound cell lights or
 * dims itself. Taps go back to the grid, which decides what they mean. Cleaning up, disabling and
 * destroying all end the subscription, so a cell must go through `SetData` again to follow the
 * highlight.
 */
#include "meta/crew/widgets/SkinnableItemGridCell.h"

#include "core/Format.h"
#include "core/Text.h"
#include "engine/animation/Animator.h"
#include "engine/render/Camera.h"
#include "engine/ui/Graphic.h"
#include "meta/crew/BoardsManager.h"
#include "meta/crew/CharactersManager.h"
#include "meta/crew/display/HoverboardLoader.h"
#include "meta/multipliers/AddedMultiplierWidget.h"
#include "meta/shared/badges/BreadcrumbNotificationNode.h"
#include "records/AppManagers.h"
#include "records/menus/InGameNotificationsHelper.h"
#include "ui/images/ImageLoader.h"
#include "ui/images/RenderImage.h"
#include "ui/widgets/VORNButton.h"

namespace VORN::Tarnox {

void SkinnableItemGridCell::OnCreate() {
    _cellButton->OnClick.Add(this, &SkinnableItemGridCell::HandleClicked);
}

void SkinnableItemGridCell::OnDestroy() {
    Unsubscribe();
}

void SkinnableItemGridCell::HandleClicked() {
    if (_itemGrid)
        _itemGrid->HandleCellSelected(*this);
}

void SkinnableItemGridCell::SetData(Shared<ISkinnableItem> item, Ref<ISkinnableItemGrid> itemGrid,
                                    bool isSelectedItem) {
    // Has to run while `_itemGrid` still names the grid subscribed to; once the field is replaced,
    // the old subscription could no longer be removed.
    Unsubscribe();
    _itemGrid = itemGrid;
    _item = std::move(item);
    Owner().SetName("Cell_" + _item->ID());
    SetSelectedState(isSelectedItem);
    _ownedIndicator->SetActive(_item->IsOwned());
    _notificationNode->SetPath(GetNotificationPath());
    CheckBadge();
    // Clears what the cell's previous item left behind; the grid lights the cell again afterwards
    // if its new item is the highlighted one.
    SetHighlightState(false);
    if (_multiplierWidget)
        _multiplierWidget->SetItemMultipliers(_item->ID(), MultiplierType());
    _itemGrid->HighlightedItemChanged().Add(this, &SkinnableItemGridCell::HandleHighlightedItemChanged);
    UpdateVisuals();
}

void SkinnableItemGridCell::Unsubscribe() {
    if (_itemGrid)
        _itemGrid->HighlightedItemChanged().Remove(this, &SkinnableItemGridCell::HandleHighlightedItemChanged);
}

void SkinnableItemGridCell::UpdateVisuals() {
    CheckBadge();
}

// The node's object is switched on before the check, whatever state the last item left it in.
void SkinnableItemGridCell::CheckBadge() const {
    _notificationNode->Owner().SetActive(true);
    _notificationNode->CheckForNotifications();
}

void SkinnableItemGridCell::SetHighlightState(bool highlighted) {
    _highlighted = highlighted;
    if (_selectedCellFrame)
        _selectedCellFrame->SetEnabled(highlighted);
    if (_animator)
        _animator->SetBool("Selected", highlighted);
}

void SkinnableItemGridCell::SetSelectedState(bool selected) {
    if (_selectedItemIndicator)
        _selectedItemIndicator->SetActive(selected);
}

// Takes the owned mark afresh from the item, as it may have been bought since the cell was bound.
void SkinnableItemGridCell::RefreshSelected(const std::string& displayedSkin) {
    if (_item)
        _ownedIndicator->SetActive(_item->IsOwned());
    _displayedSkinId = displayedSkin;
}

// Compares item ids only, ignoring case, so a change of skin on the same item keeps its cell lit,
// while a change of item dims the old cell and lights the new one.
void SkinnableItemGridCell::HandleHighlightedItemChanged(ItemSkinIdentifier identifier) {
    if (_item)
        SetHighlightState(EqualsIgnoreCase(identifier.ItemId, _item->ID()));
}

// Moves the mark of the item selected for runs, which is separate from the highlight. The
// displayed skin changes only on the matching cell.
void SkinnableItemGridCell::HandleSelectedItemChanged(const ItemSkinIdentifier& identifier) {
    if (!_item)
        return;
    if (!EqualsIgnoreCase(identifier.ItemId, _item->ID())) {
        SetSelectedState(false);
        return;
    }
    SetSelectedState(true);
    RefreshSelected(identifier.SkinId);
}

// The grid is told first so that it drops its reference to this cell if it was the highlighted
// one. The item is released last, and handlers that find it null do nothing.
void SkinnableItemGridCell::CleanupElement() {
    UIRecycleScrollingElement::CleanupElement();
    if (_itemGrid) {
        _itemGrid->HandleCellCleanedUp(*this);
        Unsubscribe();
    }
    _item = nullptr;
}

// Unsubscribing needs the grid, so the field is cleared after it. With no grid, taps are ignored
// until the next `SetData`.
void SkinnableItemGridCell::DisableCell() {
    Unsubscribe();
    _itemGrid = nullptr;
}

VORN_REFLECT(SkinnableItemGridCell, UIRecycleScrollingElement) {
    FIELDS(_selectedCellFrame, _animator, _ownedIndicator, _selectedItemIndicator, _cellButton, _notificationNode,
           _multiplierWidget);
}

} // namespace VORN::Tarnox
