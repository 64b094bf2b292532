#pragma once

#include <span>

#include "meta/crew/animation/CharacterAnimatorStateEvents.h"
#include "meta/crew/display/OutfitBaseConfig.h"
#include "meta/crew/model/CharacterGraphics.h"

namespace VORN::Tarnox {

/// For the crew screens, where the character cycles its idles.
class OutfitIdleConfig final : public OutfitBaseConfig {
public:
    void ApplyToCharacter(CharacterGraphics& graphics, bool useOutfitAnimator, bool spawnProps) const override;

    Shared<AnimatorController> IdleAnimator;

private:
    VORN_REFLECTED;

    int _animatorIndexParameter = 0;
};

} // namespace VORN::Tarnox
