/*
 * Runs one tab that pairs an item grid with a details view. Enabling hooks the grid and the parent
 * slice, settles which item is highlighted, shows it in the details and then builds the grid;
 * disabling takes the hooks off again. Taps move the highlight and the details, and a second tap
 * can select the item. Derived classes supply the item lookup, the availability rule, the
 * selection and the notification paths.
 */
#include "meta/crew/screens/SkinnableItemPanel.h"

#include "core/Reflect.h"
#include "foundation/logging/AppLegacyLoggers.h"
#include "foundation/signals/EventChannel.h"
#include "meta/crew/BoardsManager.h"
#include "meta/crew/CharactersManager.h"
#include "meta/crew/widgets/SkinnableItemDetailsWidget.h"
#include "meta/crew/widgets/SkinnableItemGrid.h"
#include "meta/crew/widgets/SkinnableItemGridCell.h"
#include "meta/shared/badges/BreadcrumbNotificationNode.h"
#include "meta/shared/badges/InGameNotificationsManager.h"
#include "records/AppManagers.h"
#include "records/menus/InGameNotificationsHelper.h"
#include "ui/navigation/Slice.h"

namespace VORN::Tarnox {

void SkinnableItemPanel::OnEnable() {
    TabbedPanel::OnEnable();
    _parentSlice = GetComponentInParent<Slice>();
    if (_parentSlice)
        _parentSlice->OnPrepareHide.Add(this, &SkinnableItemPanel::HandleParentHiding);
    if (!_itemGrid || !_itemDetails)
        return;
    _itemGrid->OnCellDoubleClicked.Add(this, &SkinnableItemPanel::HandleCellDoubleClicked);
    _itemGrid->OnCellClicked.Add(this, &SkinnableItemPanel::HandleCellClicked);

    _itemGrid->HighlightSelectedItem();

    const Ref<BreadcrumbNotificationNode> tabNode = NotificationNode().As<BreadcrumbNotificationNode>();
    if (tabNode) {
        tabNode->CheckForNotifications();
        if (const auto shown = tabNode->DisplayedNotificationInstance) {
            const ItemSkinIdentifier identifier = GetItemIdentifierFromNotification(
                InGameNotificationsHelper::GetRelativePath(shown->Path, tabNode->NodePath()));
            // A badge may name something that the tab cannot show; the highlight then stays on the
            // selected item.
            if (IsItemAvailable(identifier))
                _itemGrid->HighlightedItem = identifier;
        }
    }

    if (_hasBeenShown && _parentSlice)
        if (const auto stateInfo = _parentSlice->Payload<ItemPanelStateInfo>();
            stateInfo && ShouldApplySliceState(*stateInfo))
            std::visit(
                [this](const auto& id) {
                    // The monostate alternative means that no item is to be selected. It has no
                    // ItemId or SkinId, so the branch must be dropped at compile time; a plain if
                    // would not compile.
                    if constexpr (!std::is_same_v<std::decay_t<decltype(id)>, std::monostate>)
                        _itemGrid->HighlightedItem = ItemSkinIdentifier{id.ItemId(), id.SkinId()};
                },
                stateInfo->AutoSelectItem);

    // The highlight has to be final by now, since the details are filled from it once and not
    // again in this method.
    InitializeDetailsPanel(_itemGrid->HighlightedItem);
    _itemGrid->BuildGrid(true);
    if (tabNode)
        tabNode->CheckForNotifications();
    // Set only at the end, so an enabling that returned early for want of a grid or details does
    // not count as shown.
    _hasBeenShown = true;
}

void SkinnableItemPanel::OnDisable() {
    TabbedPanel::OnDisable();
    // Pairs with the Add calls in OnEnable, so that enabling again does not leave a handler
    // registered twice.
    if (_parentSlice)
        _parentSlice->OnPrepareHide.RemoveAll(this);
    if (_itemGrid) {
        _itemGrid->OnCellDoubleClicked.RemoveAll(this);
        _itemGrid->OnCellClicked.RemoveAll(this);
        if (!_parentHiding)
            _itemGrid->CleanupGrid();
    }
    if (_itemDetails)
        _itemDetails->SetVisible(false);
}

void SkinnableItemPanel::InitializeDetailsPanel(const ItemSkinIdentifier& identifier) {
    const Shared<ISkinnableItem> item = GetItem(identifier.ItemId);
    if (!item) {
        AppLegacyLoggers::Instance().UI.Warning("Attempting to navigate to non-availabe item " + identifier.ItemId);
        return;
    }
    // The first skin stands in when none is named and also when the item is not owned, even if the
    // identifier names another skin.
    const std::string skin = identifier.SkinId.empty() || !item->IsOwned() ? item->GetSkinId(0) : identifier.SkinId;
    _itemDetails->SetVisible(true);
    _itemDetails->DisplayItem(item, skin);
}

void SkinnableItemPanel::CheckTabNotifications() const {
    if (const auto tabNode = NotificationNode().As<BreadcrumbNotificationNode>())
        tabNode->CheckForNotifications();
}

void SkinnableItemPanel::ClearPanelNotifications() {
    ClearNotification();
    InGameNotificationsManager& notifications = AppManagers::InGameNotifications();
    notifications.ClearNotifications(std::string(NotificationRoot()));
    // Nothing else marks the home button's own path seen, and the gathering makes it again while it is unseen.
    notifications.ClearNotifications(std::string(MainNotificationPath()));
}

// A first tap only inspects the item; SelectItem is left to the second tap below.
void SkinnableItemPanel::HandleCellClicked(Ref<SkinnableItemGridCell> cell) {
    if (!cell || !cell->Item())
        return;
    _itemGrid->SetHighlightedItem(cell->DisplayedItemIdentifier(), true);
    _itemDetails->DisplayItem(cell->Item(), cell->DisplayedSkinId());
    CheckTabNotifications();
}

void SkinnableItemPanel::HandleCellDoubleClicked(Ref<SkinnableItemGridCell> cell) {
    // Selecting waits until the details have loaded and is refused for an item that is not owned.
    // A cell without an item is ignored.
    if (!cell || !cell->Item() || !_itemDetails->IsLoaded() || !cell->Item()->IsOwned())
        return;
    SelectItem(*cell->Item());
    if (_selectedSound)
        _selectedSound->Raise();
}

VORN_REFLECT(SkinnableItemPanel, TabbedPanel) {
    FIELDS(_itemGrid, _itemDetails, _selectedSound);
}

} // namespace VORN::Tarnox
