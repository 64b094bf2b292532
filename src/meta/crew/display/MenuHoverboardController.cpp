/*
 * Ties a board's effects and sneakers to its rider while the board is shown, and passes the
 * rider's animation events to each handler.
 */
#include "meta/crew/display/MenuHoverboardController.h"

#include "content/gamedata/GameDataManager.h"
#include "meta/crew/display/CharacterBoardProps.h"
#include "meta/crew/display/MenuCharacter.h"
#include "meta/crew/display/MenuTeleportEffectController.h"
#include "records/crew/BoardData.h"

namespace VORN::Tarnox {

void MenuHoverboardController::Initialize(Ref<MenuCharacter> character, bool showEffects) {
    _character = character;
    if (_showSneakers && character)
        character->PropsController()->AddSneakerOwner(this);
    Initialize(showEffects);
}

// Called alone, it keeps the character of an earlier call, or none. With showEffects false the
// listed effects are switched off and the teleport effect is not initialized.
void MenuHoverboardController::Initialize(bool showEffects) {
    for (const Ref<SceneObject>& effect : _effects)
        effect->SetActive(showEffects);
    if (showEffects && _teleportVFX)
        _teleportVFX->Initialize(_character);
}

void MenuHoverboardController::OnDisable() {
    // Withdraws the registration that Initialize made; a rider without props is passed over.
    if (_showSneakers && _character && _character->PropsController())
        _character->PropsController()->RemoveSneakerOwner(this);
    if (_teleportVFX)
        _teleportVFX->Cleanup();
}

void MenuHoverboardController::OnEventTriggered(Ref<CharacterAnimationEventType> eventType) {
    for (const CharacterAnimationEventHandler& handler : _eventHandlers)
        handler.OnEventTriggered(eventType);
}

VORN_REFLECT(MenuHoverboardController, Component) {
    FIELDS(_eventHandlers, _showSneakers, _effects, _teleportVFX);
}

} // namespace VORN::Tarnox
