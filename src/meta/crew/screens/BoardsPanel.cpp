/*
 * Adapts the generic item panel to boards. The overrides answer the base's questions about items,
 * availability and notification paths from the boards manager, and selection goes back to that
 * manager. While enabled, the panel listens to the board and character managers and brings its
 * details, grid and tab badges up to date.
 */
#include "meta/crew/screens/BoardsPanel.h"

#include "core/Reflect.h"
#include "foundation/logging/AppLegacyLoggers.h"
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

// Boards.

void BoardsPanel::OnEnable() {
    SkinnableItemPanel::OnEnable();
    ClearPanelNotifications();
    BoardsManager& boards = AppManagers::Boards();
    boards.OnSelectedBoardChanged.Add(this, &BoardsPanel::HandleSelectedBoardChanged);
    boards.OnBoardUpgradeStateChanged.Add(this, &BoardsPanel::HandleUpgradeStateChanged);
    boards.OnAvailableBoardsRefreshed.Add(this, &BoardsPanel::HandleBoardsRefreshed);
    AppManagers::Characters().OnSelectedCharacterChanged.Add(this, &BoardsPanel::HandleSelectedCharacterChanged);
}

// Mirrors `OnEnable`: each event added there is removed here. Without that, enabling the panel
// again would add the handlers a second time, and a disabled panel would still react.
void BoardsPanel::OnDisable() {
    SkinnableItemPanel::OnDisable();
    BoardsManager& boards = AppManagers::Boards();
    boards.OnSelectedBoardChanged.RemoveAll(this);
    boards.OnBoardUpgradeStateChanged.RemoveAll(this);
    boards.OnAvailableBoardsRefreshed.RemoveAll(this);
    AppManagers::Characters().OnSelectedCharacterChanged.RemoveAll(this);
}

// Notification paths go through the same parser as board ids, which splits them into board and
// upgrade; the upgrade becomes the skin id.
ItemSkinIdentifier BoardsPanel::GetItemIdentifierFromNotification(std::string_view notificationPath) const {
    const BoardUpgradeIdentifier id = BoardUpgradeIdentifier::FromID(notificationPath);
    return {id.Board, id.Upgrade};
}

Shared<ISkinnableItem> BoardsPanel::GetItem(std::string_view itemId) const {
    return AppManagers::Boards().GetBoard(itemId);
}

bool BoardsPanel::IsItemAvailable(const ItemSkinIdentifier& identifier) const {
    return AppManagers::Boards().IsAvailable(identifier.ItemId, identifier.SkinId);
}

void BoardsPanel::SelectItem(const ISkinnableItem& item) {
    AppManagers::Boards().SelectBoard(item.ID());
}

// The state may preselect other kinds of item; it concerns this panel only when it holds a board
// identifier.
bool BoardsPanel::ShouldApplySliceState(const ItemPanelStateInfo& stateInfo) const {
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
    // Runs for a null board too, so the tab badges follow each change of selection.
    CheckTabNotifications();
}

// The refreshed list may hold other boards than before, so the details are set up again from the
// selected board and the grid's cells are rebuilt.
void BoardsPanel::HandleBoardsRefreshed() {
    InitializeDetailsPanel({BoardsManager::SelectedBoard(), ""});
    _itemGrid->RebuildGrid();
}

// The new character itself is not needed: the details display the same board and skin again, so
// what the player was looking at stays chosen. Nothing happens before a first item is displayed.
void BoardsPanel::HandleSelectedCharacterChanged(CharacterOutfitIdentifier /*character*/) {
    if (_itemDetails && _itemDetails->Item())
        _itemDetails->DisplayItem(_itemDetails->Item(), _itemDetails->SelectedSkin(), true);
}
// Adds no reflected fields; `_itemGrid` and `_itemDetails` come from the base panel.
VORN_REFLECT(BoardsPanel, SkinnableItemPanel) {}

} // namespace VORN::Tarnox
