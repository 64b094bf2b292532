#pragma once

#include "meta/crew/display/CharacterShadowEffects.h"

namespace VORN::Tarnox {

/// For clip events and wiring below a character.
class CharacterShadowHide final : public Component {
public:
    void ShowShadow();
    void HideShadow();
};

} // namespace VORN::Tarnox
