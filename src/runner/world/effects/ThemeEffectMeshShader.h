#pragma once

#include "engine/animation/Tween.h"
#include "runner/world/effects/ThemeEffectBaseChallenge.h"

namespace VORN::Tarnox {

/// Plants that grow, and colour that spreads, in a circle round the runner. It tells the world's shader where and how
/// wide that is.
class ThemeEffectMeshShader : public ThemeEffectSegments {
public:
    void Initialize(Transform& root) override;
    void Stop() override;

protected:
    void StartEffect() override;
    void OnUpdateActiveEffect() override;

private:
    VORN_REFLECTED;

    void SetGrowth(float t) const;

    float _smoothStepStart = 40; ///< The circle's inner and outer radius.
    float _smoothStepEnd = 60;
    float _greySmoothMultiplier = 1;
    float _meshSmoothMultiplier = 1;
    float _spawnTime = 2; ///< Seconds for the circle to open.
    Tween _activationTweener;
};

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
    int _completedTiers = 0;
    int _totalTiers = 8;
};

} // namespace VORN::Tarnox
