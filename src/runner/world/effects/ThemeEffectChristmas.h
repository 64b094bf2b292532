#pragma once

#include "runner/world/effects/SimpleParticleEffectsController.h"
#include "runner/world/effects/ThemeEffectTextureIndent.h"

namespace VORN::Tarnox {

/// Snow, which each milestone blasts a crater into.
class ThemeEffectChristmas final : public ThemeEffectTextureIndent {
public:
    void Initialize(Transform& root) override;

private:
    VORN_REFLECTED;

    void OnUpdateActiveEffect() override;
    void OnBoardEnabled() override;
    void OnBoardDisabled() override;
    void OnMilestone() override;
    bool ShouldIndent() const override { return _snowTrailPauseTimer < 0; }
    Routine ExplodeLater();
    Routine ClearBoardParticlesLater();

    Ref<ParticleSystem> _milestoneEffect; ///< May be null.
    float _explosionDelay = 0.5f;         ///< Real seconds.
    float _explosionSnowPause = 0.5f;     ///< Seconds without a trail afterwards.
    ParticleSystems _boardParticles;
    float _snowTrailPauseTimer = 0;
    RoutineId _clearing = 0;
};

} // namespace VORN::Tarnox
