#pragma once

#include "engine/animation/Tween.h"
#include "runner/world/effects/ThemeEffectSegments.h"

namespace VORN {
class ShaderProperties;
}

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
    /// The world shader's properties, which every theme effect of this kind sets.
    static ShaderProperties& Globals();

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

} // namespace VORN::Tarnox
