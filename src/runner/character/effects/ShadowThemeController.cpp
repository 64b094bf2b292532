/*
 * Picks the shadow's material on each theme load: the theme's override if it has one, else the
 * default, which must therefore be set.
 */
#include "runner/character/effects/ShadowThemeController.h"

#include "core/Reflect.h"
#include "engine/render/Material.h"
#include "runner/world/themes/ThemeConfig.h"
#include "runner/world/themes/ThemeSystem.h"

namespace VORN::Tarnox {

void ShadowThemeController::OnCreate() {
    ThemeSystem& themes = ThemeSystem::Instance();
    themes.OnThemeConfigLoaded.Add(this, &ShadowThemeController::OnThemeLoaded);
    // A theme that loaded before this component was created has already raised its event, so it is
    // applied by hand.
    if (themes.Theme())
        OnThemeLoaded(themes.Theme());
}

void ShadowThemeController::OnThemeLoaded(Ref<ThemeConfig> theme) {
    _shadowController->SetShadowMaterial(theme->OverrideShadowMaterial ? *theme->OverrideShadowMaterial
                                                                       : *_defaultMaterial);
}

VORN_REFLECT(ShadowThemeController, Component) {
    FIELDS(_defaultMaterial, _shadowController);
}

} // namespace VORN::Tarnox
