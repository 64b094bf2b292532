/*
 * Runs the menu side of a board: MenuHoverboardController switches its effects, sneakers and event
 * answers, and MenuHoverboardContainer loads a board and shows it without a rider. The controller
 * keeps the character it was given, so that OnDisable can withdraw what Initialize registered. In
 * the container, ShowHoverboard starts a loader and HandleLoaded swaps the models once it
 * succeeds.
 */
#include "meta/crew/display/MenuHoverboard.h"

#include "content/gamedata/GameDataManager.h"
#include "core/EngineLog.h"
#include "meta/crew/display/CharacterBoardProps.h"
#include "meta/crew/display/MenuCharacter.h"
#include "meta/crew/display/MenuTeleportEffectController.h"
#include "records/crew/BoardData.h"

namespace VORN::Tarnox {

void MenuHoverboardController::Initialize(Ref<MenuCharacter> character, bool showEffects) {
    // Set before the other Initialize runs, since that one passes it to _teleportVFX.
    _character = character;
    if (_showSneakers && character)
        character->PropsController()->AddSneakerOwner(this);
    Initialize(showEffects);
}

void MenuHoverboardController::Initialize(bool showEffects) {
    for (const Ref<SceneObject>& effect : _effects)
        effect->SetActive(showEffects);
    if (showEffects && _teleportVFX)
        _teleportVFX->Initialize(_character);
}

void MenuHoverboardController::OnDisable() {
    if (_showSneakers && _character && _character->PropsController())
        _character->PropsController()->RemoveSneakerOwner(this);
    if (_teleportVFX)
        _teleportVFX->Cleanup();
}

void MenuHoverboardController::OnEventTriggered(Ref<CharacterAnimationEventType> eventType) {
    for (const CharacterAnimationEventHandler& handler : _eventHandlers)
        handler.OnEventTriggered(eventType);
}

void MenuHoverboardContainer::ShowHoverboard(const std::string& boardId, const std::string& upgradeId) {
    const Shared<BoardData> board = GameDataManager::Instance().Boards()->GetBoard(boardId);
    if (!board) {
        EngineLog::Info("[MenuHoverboardContainer]::Avoiding load of board because it doesn't exist in the game data");
        return;
    }
    // This lets go of the previous loader, and a loader that has ended calls back no more, so the
    // latest request decides what is shown.
    _loader = New<HoverboardLoader>(board->ID, BoardPurpose::Menu, std::span(&upgradeId, 1),
                                    Delegate<>(this, &MenuHoverboardContainer::HandleLoaded));
    _loader->Load();
}

void MenuHoverboardContainer::HandleLoaded() {
    // The old model is destroyed only now, so it stays on screen while the new one loads.
    if (_boardController)
        Destroy(&_boardController->Owner());
    _boardController = _loader->InstantiateAt(_modelRoot);
    const Transform* parent = GetTransform().Parent();
    _boardController->Owner().SetLayerRecursively((parent ? parent->Owner() : Owner()).Layer());
}

void MenuHoverboardContainer::HandleHoverboardSetFailed(const std::string& boardId) {
    EngineLog::Error("Failed to load hoverboard with id " + boardId);
}

VORN_REFLECT(MenuHoverboardController, Component) {
    FIELDS(_eventHandlers, _showSneakers, _effects, _teleportVFX);
}
VORN_REFLECT(MenuHoverboardContainer, Component) {
    FIELD(_modelRoot);
}

} // namespace VORN::Tarnox
