#pragma once

#include "meta/crew/display/CharacterShadowEffects.h"

namespace VORN {
class Material;
}

namespace VORN::Tarnox {

class ThemeConfig;

/// Lets a city replace the shadow's material.
class ShadowThemeController final : public Component {
public:
    void OnThemeLoaded(Ref<ThemeConfig> theme);

private:
    VORN_REFLECTED;

    void OnCreate() override;

    Shared<Material> _defaultMaterial;
    Ref<ShadowEffectController> _shadowController;
};

} // namespace VORN::Tarnox
