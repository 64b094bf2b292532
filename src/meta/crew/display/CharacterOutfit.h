/*
 * Groups an outfit's configs for running, idling and menus under one id. ApplyToCharacter picks
 * among them by visual mode and leaves the work to the chosen config, so that one must be set
 * beforehand.
 */
#pragma once

#include <span>

#include "meta/crew/animation/CharacterAnimatorStateEvents.h"
#include "meta/crew/display/OutfitBaseConfig.h"
#include "meta/crew/display/OutfitIdleConfig.h"
#include "meta/crew/display/OutfitMenuConfig.h"
#include "meta/crew/model/CharacterGraphics.h"

namespace VORN::Tarnox {

struct CharacterOutfit {
    void ApplyToCharacter(CharacterGraphics& graphics, OutfitVisualMode visualMode, bool usePoseAnimator,
                          bool spawnProps) const;

    std::string OutfitId;
    Ref<OutfitBaseConfig> Run;
    Ref<OutfitIdleConfig> Idle;
    Ref<OutfitMenuConfig> Menu;
};

} // namespace VORN::Tarnox
