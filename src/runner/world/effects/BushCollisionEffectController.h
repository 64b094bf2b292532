#pragma once

#include "engine/scene/Component.h"

namespace VORN {
class ParticleSystem;
}

namespace VORN::Tarnox {

class ThemeConfig;

/// The leaves that fly when the runner brushes a bush.
class BushCollisionEffectController final : public Component {
public:
    void ApplyTheme(Ref<ThemeConfig> themeConfig);
    void SpawnLeaves(bool enabled);

private:
    VORN_REFLECTED;

    void Start() override { SpawnLeaves(_timer > 0); }
    void Update() override;

    Ref<ParticleSystem> _leavesEffect;
    float _activeTime = 1;
    float _timer = 0;
};

} // namespace VORN::Tarnox
