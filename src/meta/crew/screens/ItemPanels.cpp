/*
 * Drives the tabs that pair a grid of items with a details widget. The base panel handles
 * enabling, highlighting, clicks and notifications, and asks its subclasses for whatever depends
 * on the kind of item. The characters and boards panels answer through their managers and
 * subscribe to the managers' events while enabled. A click only previews an item, whereas a double
 * click selects it, and the outcome comes back through those events. Subclasses call the base
 * OnEnable first, because it reads the notifications that they then clear.
 */
#include "meta/crew/screens/ItemPanels.h"

#include "core/Reflect.h"
#include "foundation/logging/AppLegacyLoggers.h"
#include "foundation/signals/EventChannel.h"
#include "meta/crew/BoardsManager.h"
#include "meta/crew/CharactersManager.h"
#include "meta/crew/widgets/ItemDetailsWidgets.h"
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
    // Hooked up before the check for grid and details, so even a panel without them hears that its
    // slice is hiding. OnDisable removes it under the same condition.
    if (_parentSlice)
        _parentSlice->OnPrepareHide.Add(this, &SkinnableItemPanel::HandleParentHiding);
    if (!_itemGrid || !_itemDetails)
        return;
    _itemGrid->OnCellDoubleClicked.Add(this, &SkinnableItemPanel::HandleCellDoubleClicked);
    _itemGrid->OnCellClicked.Add(this, &SkinnableItemPanel::HandleCellClicked);

    // First of three sources for the highlight. The selected item is the default, an available
    // item from a notification replaces it, and a matching slice payload replaces both.
    _itemGrid->HighlightSelectedItem();

    const Ref<BreadcrumbNotificationNode> tabNode = NotificationNode().As<BreadcrumbNotificationNode>();
    if (tabNode) {
        tabNode->CheckForNotifications();
        // The notification's path is made relative to the tab's node, since the subclass parses
        // only the part that names the item and skin.
        if (const auto shown = tabNode->DisplayedNotificationInstance) {
            const ItemSkinIdentifier identifier = GetItemIdentifierFromNotification(
                InGameNotificationsHelper::GetRelativePath(shown->Path, tabNode->NodePath()));
            // A notification may name an item that cannot be shown; the highlight then stays on
            // the selected item.
            if (IsItemAvailable(identifier))
                _itemGrid->HighlightedItem = identifier;
        }
    }

    // The flag is set at the end of this method, so the payload is considered from the second
    // complete enable onwards.
    if (_hasBeenShown && _parentSlice)
        if (const auto stateInfo = _parentSlice->Payload<ItemPanelStateInfo>();
            stateInfo && ShouldApplySliceState(*stateInfo))
            std::visit(
                [this](const auto& id) {
                    // The visitor is compiled for each alternative of the variant, and monostate
                    // has no ItemId or SkinId. The compile-time test drops the body for it, so an
                    // empty state changes nothing.
                    if constexpr (!std::is_same_v<std::decay_t<decltype(id)>, std::monostate>)
                        _itemGrid->HighlightedItem = ItemSkinIdentifier{id.ItemId(), id.SkinId()};
                },
                stateInfo->AutoSelectItem);

    // The highlight is final from here on; details and grid both start from it and so agree on the
    // item.
    InitializeDetailsPanel(_itemGrid->HighlightedItem);
    _itemGrid->BuildGrid(true);
    if (tabNode)
        tabNode->CheckForNotifications();
    _hasBeenShown = true;
}

void SkinnableItemPanel::OnDisable() {
    TabbedPanel::OnDisable();
    if (_parentSlice)
        _parentSlice->OnPrepareHide.RemoveAll(this);
    if (_itemGrid) {
        _itemGrid->OnCellDoubleClicked.RemoveAll(this);
        _itemGrid->OnCellClicked.RemoveAll(this);
        // When the whole slice is hiding, the cells are left in place; they are cleaned up only
        // when the panel is disabled on its own.
        if (!_parentHiding)
            _itemGrid->CleanupGrid();
    }
    if (_itemDetails)
        _itemDetails->SetVisible(false);
}

// Shows an item by id in the details widget. For an unknown id it warns and returns, leaving the
// widget's content and visibility as they were.
void SkinnableItemPanel::InitializeDetailsPanel(const ItemSkinIdentifier& identifier) {
    const Shared<ISkinnableItem> item = GetItem(identifier.ItemId);
    if (!item) {
        AppLegacyLoggers::Instance().UI.Warning("Attempting to navigate to non-availabe item " + identifier.ItemId);
        return;
    }
    // Skin 0 stands in when no skin is named or the item is not owned. Asking for "neon" on an
    // owned item shows "neon"; on one not owned it shows skin 0.
    const std::string skin = identifier.SkinId.empty() || !item->IsOwned() ? item->GetSkinId(0) : identifier.SkinId;
    _itemDetails->SetVisible(true);
    _itemDetails->DisplayItem(item, skin);
}

void SkinnableItemPanel::CheckTabNotifications() const {
    if (const auto tabNode = NotificationNode().As<BreadcrumbNotificationNode>())
        tabNode->CheckForNotifications();
}

// Clears the panel's own node, then everything under the category root, then the main path.
// Subclasses call it after the base OnEnable has had its chance to highlight a notified item.
void SkinnableItemPanel::ClearPanelNotifications() {
    ClearNotification();
    InGameNotificationsManager& notifications = AppManagers::InGameNotifications();
    notifications.ClearNotifications(std::string(NotificationRoot()));
    // Nothing else marks the home button's own path seen, and the gathering makes it again while it is unseen.
    notifications.ClearNotifications(std::string(MainNotificationPath()));
}

void SkinnableItemPanel::HandleCellClicked(Ref<SkinnableItemGridCell> cell) {
    if (!cell || !cell->Item())
        return;
    // Moves the highlight and the preview only; the player's selection stays as it was until a
    // double click.
    _itemGrid->SetHighlightedItem(cell->DisplayedItemIdentifier(), true);
    // Uses the skin the cell is showing, which can differ from the skin part of its identifier.
    _itemDetails->DisplayItem(cell->Item(), cell->DisplayedSkinId());
    CheckTabNotifications();
}

void SkinnableItemPanel::HandleCellDoubleClicked(Ref<SkinnableItemGridCell> cell) {
    // Selecting needs an owned item and details that have finished loading; until then a double
    // click does nothing and makes no sound.
    if (!cell || !cell->Item() || !_itemDetails->IsLoaded() || !cell->Item()->IsOwned())
        return;
    SelectItem(*cell->Item());
    if (_selectedSound)
        _selectedSound->Raise();
}

// Characters.

void CharactersPanel::OnEnable() {
    SkinnableItemPanel::OnEnable();
    // Must follow the base call, which looks for a displayed notification to highlight.
    ClearPanelNotifications();
    CharactersManager& characters = AppManagers::Characters();
    characters.OnSelectedCharacterChanged.Add(this, &CharactersPanel::HandleSelectedCharacterChanged);
    characters.OnAvailableCharactersRefreshed.Add(this, &CharactersPanel::HandleCharactersRefreshed);
}

void CharactersPanel::OnDisable() {
    SkinnableItemPanel::OnDisable();
    CharactersManager& characters = AppManagers::Characters();
    // The manager is reached through AppManagers and not owned by the panel, so these handlers
    // have to be removed here or they would run on a disabled panel.
    characters.OnSelectedCharacterChanged.RemoveAll(this);
    characters.OnAvailableCharactersRefreshed.RemoveAll(this);
}

ItemSkinIdentifier CharactersPanel::GetItemIdentifierFromNotification(std::string_view notificationPath) const {
    const CharacterOutfitIdentifier id = CharacterOutfitIdentifier::FromID(notificationPath);
    return {id.Character, id.Outfit};
}

Shared<ISkinnableItem> CharactersPanel::GetItem(std::string_view itemId) const {
    return AppManagers::Characters().GetCharacter(itemId);
}

bool CharactersPanel::IsItemAvailable(const ItemSkinIdentifier& identifier) const {
    return AppManagers::Characters().IsAvailable(identifier.ItemId, identifier.SkinId);
}

void CharactersPanel::SelectItem(const ISkinnableItem& item) {
    // The manager wants the concrete character type, so the item is checked before it is passed
    // on.
    if (const auto* character = dynamic_cast<const AvailableCharacter*>(&item))
        AppManagers::Characters().SelectCharacter(*character);
}

bool CharactersPanel::ShouldApplySliceState(const ItemPanelStateInfo& stateInfo) const {
    return std::holds_alternative<CharacterOutfitIdentifier>(stateInfo.AutoSelectItem);
}

std::string_view CharactersPanel::NotificationRoot() const {
    return InGameNotificationsHelper::CategoryCharacters;
}

std::string_view CharactersPanel::MainNotificationPath() const {
    return InGameNotificationsHelper::CategoryCharactersMain;
}

void CharactersPanel::HandleSelectedCharacterChanged(CharacterOutfitIdentifier character) {
    const Shared<ISkinnableItem> shown = _itemDetails ? _itemDetails->Item() : nullptr;
    // Typical after a double click: the details already show the chosen character, so they are not
    // loaded a second time.
    if (shown && shown->ID() == character.Character)
        return;
    const ItemSkinIdentifier identifier{character.Character, character.Outfit};
    InitializeDetailsPanel(identifier);
    _itemGrid->SetHighlightedItem(identifier, true);
}

void CharactersPanel::HandleCharactersRefreshed() {
    const CharacterOutfitIdentifier selected = CharactersManager::SelectedCharacter();
    const ItemSkinIdentifier identifier{selected.Character, selected.Outfit};
    // Unlike the selection handler, this passes false, and the full rebuild below follows.
    _itemGrid->SetHighlightedItem(identifier, false);
    InitializeDetailsPanel(identifier);
    _itemGrid->RebuildGrid();
}

// Boards.

void BoardsPanel::OnEnable() {
    SkinnableItemPanel::OnEnable();
    ClearPanelNotifications();
    BoardsManager& boards = AppManagers::Boards();
    boards.OnSelectedBoardChanged.Add(this, &BoardsPanel::HandleSelectedBoardChanged);
    boards.OnBoardUpgradeStateChanged.Add(this, &BoardsPanel::HandleUpgradeStateChanged);
    boards.OnAvailableBoardsRefreshed.Add(this, &BoardsPanel::HandleBoardsRefreshed);
    // The boards tab also follows the rider, because a change of character makes it display the
    // current board again.
    AppManagers::Characters().OnSelectedCharacterChanged.Add(this, &BoardsPanel::HandleSelectedCharacterChanged);
}

void BoardsPanel::OnDisable() {
    SkinnableItemPanel::OnDisable();
    BoardsManager& boards = AppManagers::Boards();
    boards.OnSelectedBoardChanged.RemoveAll(this);
    boards.OnBoardUpgradeStateChanged.RemoveAll(this);
    boards.OnAvailableBoardsRefreshed.RemoveAll(this);
    // Belongs to the characters manager, not the boards manager, so it needs its own removal.
    AppManagers::Characters().OnSelectedCharacterChanged.RemoveAll(this);
}

ItemSkinIdentifier BoardsPanel::GetItemIdentifierFromNotification(std::string_view notificationPath) const {
    const BoardUpgradeIdentifier id = BoardUpgradeIdentifier::FromID(notificationPath);
    // For boards the upgrade id takes the place of the skin, here and in the availability check.
    return {id.Board, id.Upgrade};
}

Shared<ISkinnableItem> BoardsPanel::GetItem(std::string_view itemId) const {
    return AppManagers::Boards().GetBoard(itemId);
}

bool BoardsPanel::IsItemAvailable(const ItemSkinIdentifier& identifier) const {
    return AppManagers::Boards().IsAvailable(identifier.ItemId, identifier.SkinId);
}

void BoardsPanel::SelectItem(const ISkinnableItem& item) {
    // The boards manager selects by id, so no cast to a board type is needed.
    AppManagers::Boards().SelectBoard(item.ID());
}

bool BoardsPanel::ShouldApplySliceState(const ItemPanelStateInfo& stateInfo) const {
    // The payload's type picks the tab: a board identifier is applied here, a character identifier
    // in the characters panel.
    return std::holds_alternative<BoardUpgradeIdentifier>(stateInfo.AutoSelectItem);
}

std::string_view BoardsPanel::NotificationRoot() const {
    return InGameNotificationsHelper::CategoryBoards;
}

std::string_view BoardsPanel::MainNotificationPath() const {
    return InGameNotificationsHelper::CategoryBoardsMain;
}

void BoardsPanel::HandleSelectedBoardChanged(Shared<AvailableBoard> board) {
    // A board that is not listed leaves "none selected": the cells drop their mark, the details stay.
    if (board && _itemDetails)
        _itemDetails->DisplayItem(board, std::string(DefaultSkinId));
    CheckTabNotifications();
}

void BoardsPanel::HandleBoardsRefreshed() {
    // The empty skin makes InitializeDetailsPanel fall back to skin 0 of the selected board. The
    // highlight is not moved, unlike in the characters panel.
    InitializeDetailsPanel({BoardsManager::SelectedBoard(), ""});
    _itemGrid->RebuildGrid();
}

void BoardsPanel::HandleSelectedCharacterChanged(CharacterOutfitIdentifier /*character*/) {
    // Shows the same board and skin again for the new rider. The final true sets this call apart
    // from the others, which show a newly chosen item.
    if (_itemDetails && _itemDetails->Item())
        _itemDetails->DisplayItem(_itemDetails->Item(), _itemDetails->SelectedSkin(), true);
}

VORN_REFLECT(SkinnableItemPanel, TabbedPanel) {
    // The subclasses below add no fields of their own; they use these through the base.
    FIELDS(_itemGrid, _itemDetails, _selectedSound);
}
VORN_REFLECT(CharactersPanel, SkinnableItemPanel) {}
VORN_REFLECT(BoardsPanel, SkinnableItemPanel) {}

} // namespace VORN::Tarnox
