#include "runner/character/effects/RollDirtEffectController.h"

#include "engine/render/Material.h"
#include "engine/render/effects/ParticleSystem.h"
#include "runner/character/CharacterInfo.h"
#include "runner/world/themes/ThemeConfig.h"

namespace VORN::Tarnox {

void RollDirtEffectController::ApplyTheme(const ThemeConfig& theme) {
    _rockEffect->OwnMaterial()->SetMainColor(theme.RollDirtRockColor);
    // Dust authored in one colour stays in one colour: only a blend that was authored takes the second.
    _dustEffect->StartColor = theme.RollDirtDustColorMin;
    if (_dustEffect->StartColor2)
        _dustEffect->StartColor2 = theme.RollDirtDustColorMax;
}

VORN_REFLECT(RollDirtEffectController, Component) {
    FIELDS(_rockEffect, _dustEffect);
}

} // namespace VORN::Tarnox
