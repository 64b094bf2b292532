#pragma once

#include "meta/crew/animation/CharacterAnimationEventHandler.h"
#include "meta/crew/animation/CharacterAnimationEventType.h"
#include "meta/crew/animation/ICharacterAnimationEventListener.h"

namespace VORN::Tarnox {

class BoardController;
class HoverboardLoader;
class MenuCharacter;
class MenuTeleportEffectController;

/// What a board does while a menu shows it: effects, sneakers on its rider, answers to the rider's animation events.
class MenuHoverboardController final : public Component, public ICharacterAnimationEventListener {
public:
    /// A board shown by itself has no character.
    void Initialize(Ref<MenuCharacter> character, bool showEffects);
    void Initialize(bool showEffects);
    void OnEventTriggered(Ref<CharacterAnimationEventType> eventType) override;

private:
    VORN_REFLECTED;

    void OnDisable() override;

    std::vector<CharacterAnimationEventHandler> _eventHandlers;
    bool _showSneakers = false;
    std::vector<Ref<SceneObject>> _effects;
    Ref<MenuTeleportEffectController> _teleportVFX;
    Ref<MenuCharacter> _character;
};

} // namespace VORN::Tarnox
