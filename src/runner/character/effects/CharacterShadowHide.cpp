/*
 * Forwards shadow calls to the effects controller found among the parents, so the component must
 * sit below one.
 */
#include "runner/character/effects/CharacterShadowHide.h"

#include "core/Reflect.h"
#include "runner/character/effects/CharacterEffectsController.h"

namespace VORN::Tarnox {

void CharacterShadowHide::ShowShadow() {
    GetComponentInParent<CharacterEffectsController>()->ShowShadow();
}

void CharacterShadowHide::HideShadow() {
    GetComponentInParent<CharacterEffectsController>()->HideShadow();
}

VORN_REFLECT(CharacterShadowHide, Component) {
    METHODS(ShowShadow, HideShadow);
}

} // namespace VORN::Tarnox
