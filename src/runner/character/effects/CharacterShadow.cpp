/*
 * Keeps the character's shadow material in step with the theme, and passes show and hide calls
 * from objects below a character up to its effects controller.
 */
#include "runner/character/effects/CharacterShadow.h"

#include "core/Reflect.h"
#include "engine/render/Material.h"
#include "runner/character/effects/CharacterEffectsController.h"
#include "runner/world/themes/ThemeConfig.h"
#include "runner/world/themes/ThemeSystem.h"

namespace VORN::Tarnox {

// Subscribing covers later themes; the direct call covers one that was loaded before this
// component was created.
void ShadowThemeController::OnCreate() {
    ThemeSystem& themes = ThemeSystem::Instance();
    themes.OnThemeConfigLoaded.Add(this, &ShadowThemeController::OnThemeLoaded);
    if (themes.Theme())
        OnThemeLoaded(themes.Theme());
}

// Without an override the default material is set again, so an earlier theme's shadow does not
// linger.
void ShadowThemeController::OnThemeLoaded(Ref<ThemeConfig> theme) {
    _shadowController->SetShadowMaterial(theme->OverrideShadowMaterial ? *theme->OverrideShadowMaterial
                                                                       : *_defaultMaterial);
}

void CharacterShadowHide::ShowShadow() {
    GetComponentInParent<CharacterEffectsController>()->ShowShadow();
}

void CharacterShadowHide::HideShadow() {
    GetComponentInParent<CharacterEffectsController>()->HideShadow();
}

VORN_REFLECT(ShadowThemeController, Component) {
    FIELDS(_defaultMaterial, _shadowController);
}
VORN_REFLECT(CharacterShadowHide, Component) {
    METHODS(ShowShadow, HideShadow);
}

} // namespace VORN::Tarnox
