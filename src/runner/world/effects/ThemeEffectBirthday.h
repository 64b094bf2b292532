#pragma once

#include "runner/world/effects/SimpleParticleEffectsController.h"
#include "runner/world/effects/ThemeEffectBaseChallenge.h"

namespace VORN::Tarnox {

/// A burst at each milestone, and again at each press of F on a keyboard while the effect is active.
class ThemeEffectBirthday final : public ThemeEffectBaseChallenge {
private:
    VORN_REFLECTED;

    void OnMilestone() override;
    void OnUpdateActiveEffect() override;

    ParticleSystems _particles;
};

} // namespace VORN::Tarnox
