/*
 * Puts the idle controller and its index on the graphics, then lets the base set visuals, eyes and
 * props.
 */
#include "meta/crew/display/OutfitIdleConfig.h"

#include <algorithm>

#include "meta/crew/model/CharacterEyesConfig.h"

namespace VORN::Tarnox {

void OutfitIdleConfig::ApplyToCharacter(CharacterGraphics& graphics, bool useOutfitAnimator, bool spawnProps) const {
    graphics.ApplyAnimatorController(IdleAnimator);
    graphics.SetOutfitIndex(_animatorIndexParameter);
    // The base does not read useOutfitAnimator.
    OutfitBaseConfig::ApplyToCharacter(graphics, useOutfitAnimator, spawnProps);
}
VORN_REFLECT(OutfitIdleConfig, OutfitBaseConfig) {
    FIELDS(IdleAnimator, _animatorIndexParameter);
}

} // namespace VORN::Tarnox
