#pragma once

#include "meta/crew/model/ModelAttachPoints.h"

namespace VORN {
class ParticleSystem;
}

namespace VORN::Tarnox {

class ThemeConfig;

/// The dirt that a roll throws up, in the city's colours.
class RollDirtEffectController final : public Component {
public:
    void ApplyTheme(const ThemeConfig& theme);

private:
    VORN_REFLECTED;

    Ref<ParticleSystem> _rockEffect;
    Ref<ParticleSystem> _dustEffect;
};

} // namespace VORN::Tarnox
