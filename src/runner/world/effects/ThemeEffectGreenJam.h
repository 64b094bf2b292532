#pragma once

#include "runner/world/effects/SimpleParticleEffectsController.h"
#include "runner/world/effects/ThemeEffectMeshShader.h"

namespace VORN::Tarnox {

/// A grey world that gains its colour as the tiers of a challenge are completed.
class ThemeEffectGreenJam final : public ThemeEffectMeshShader {
public:
    void Initialize(Transform& root) override;

private:
    VORN_REFLECTED;

    void OnEnable() override;
    void OnUpdateActiveEffect() override;
    void OnBoardEnabled() override;
    void OnMilestone() override;
    Routine CompleteTierLater();
    void ShowProgress() const;

    Ref<Transform> _treesRoot;
    Ref<Transform> _flowersRoot;
    float _delayTime = 0; ///< Real seconds from a milestone to its trees.
    ParticleSystems _particles;
    ParticleSystems _delayedParticles;
    static constexpr int TiersWithoutChallenge = 8; ///< The greying's scale while the profile holds no such challenge.

    int _completedTiers = 0;
    int _totalTiers = TiersWithoutChallenge;
};

} // namespace VORN::Tarnox
