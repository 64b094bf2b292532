#pragma once

#include "engine/scene/Component.h"

namespace VORN::Tarnox {

class MenuCharacter;

/// Shows a teleporting board's power in a menu.
// TODO(teleport): the effect itself.
class MenuTeleportEffectController : public Component {
public:
    virtual void Initialize(Ref<MenuCharacter> menuCharacter) { Character = menuCharacter; }
    virtual void Cleanup() {}

    Ref<MenuCharacter> Character;
};

} // namespace VORN::Tarnox
