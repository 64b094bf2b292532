/*
 * Shows a single board in a menu: ShowHoverboard looks the id up in the game data and starts a
 * loader, and HandleLoaded replaces the displayed model when the loader succeeds.
 */
#include "meta/crew/display/MenuHoverboardContainer.h"

#include "content/gamedata/GameDataManager.h"
#include "core/EngineLog.h"
#include "meta/crew/display/CharacterBoardProps.h"
#include "meta/crew/display/MenuCharacter.h"
#include "meta/crew/display/MenuTeleportEffectController.h"
#include "records/crew/BoardData.h"
#include "records/crew/BoardDataCollection.h"

namespace VORN::Tarnox {

void MenuHoverboardContainer::ShowHoverboard(const std::string& boardId, const std::string& upgradeId) {
    const Shared<BoardData> board = GameDataManager::Instance().Boards()->GetBoard(boardId);
    // An unknown id returns before the loader is touched, so the board on show stays and a load
    // under way goes on.
    if (!board) {
        EngineLog::Info("[MenuHoverboardContainer]::Avoiding load of board because it doesn't exist in the game data");
        return;
    }
    // An upgradeId that is empty or contains "default" gives a board without upgrades, since the
    // loader skips such ids.
    _loader = New<HoverboardLoader>(board->ID, BoardPurpose::Menu, std::span(&upgradeId, 1),
                                    Delegate<>(this, &MenuHoverboardContainer::HandleLoaded));
    _loader->Load();
}

void MenuHoverboardContainer::HandleLoaded() {
    if (_boardController)
        Destroy(&_boardController->Owner());
    _boardController = _loader->InstantiateAt(_modelRoot);
    // The whole model takes the parent's layer; without a parent it takes this object's own.
    const Transform* parent = GetTransform().Parent();
    _boardController->Owner().SetLayerRecursively((parent ? parent->Owner() : Owner()).Layer());
}

void MenuHoverboardContainer::HandleHoverboardSetFailed(const std::string& boardId) {
    EngineLog::Error("Failed to load hoverboard with id " + boardId);
}
VORN_REFLECT(MenuHoverboardContainer, Component) {
    FIELD(_modelRoot);
}

} // namespace VORN::Tarnox
