/*
 * Drives the circle through global shader properties: the runner's position, sent on each active
 * update, and two pairs of radii, which SetGrowth scales together. StartEffect closes the circle
 * and lets a tween open it again.
 */
#include "runner/world/effects/ThemeEffectMeshShader.h"

#include "core/Reflect.h"
#include "engine/render/RenderSettings.h"
#include "runner/world/ShaderConstants.h"

namespace VORN::Tarnox {

namespace {

/// Far off the track, where nothing grows.
constexpr Vec4 ParkedPosition{5000, 0, 0, 0};

} // namespace

ShaderProperties& ThemeEffectMeshShader::Globals() {
    return RenderSettings::Current().Globals;
}

void ThemeEffectMeshShader::Initialize(Transform& root) {
    ThemeEffectSegments::Initialize(root);
    SetGrowth(0);
}

void ThemeEffectMeshShader::Stop() {
    ThemeEffectSegments::Stop();
    Globals().SetVector(ShaderConstants::PlayerPos, ParkedPosition);
}

void ThemeEffectMeshShader::StartEffect() {
    ThemeEffectSegments::StartEffect();
    SetGrowth(0);
    // A restart may come while the last tween still runs; the two would then set the radii against
    // each other.
    _activationTweener.Kill();
    _activationTweener = Tween::Progress(*this, _spawnTime, [this](float t) { SetGrowth(t); }).SetEase(Ease::InOutSine);
}

void ThemeEffectMeshShader::OnUpdateActiveEffect() {
    ThemeEffectSegments::OnUpdateActiveEffect();
    // If the base update has just called Stop, this replaces the parked position in the same
    // frame.
    Globals().SetVector(ShaderConstants::PlayerPos, Vec4(RunnerPosition(), 0));
}

void ThemeEffectMeshShader::SetGrowth(float t) const {
    // With radii of 40 and 60, t = 0.5 gives 20 and 30 before the multipliers.
    const Vec4 radii = t * Vec4(_smoothStepStart, _smoothStepEnd, 0, 0);
    Globals().SetVector(ShaderConstants::MeshSize, _meshSmoothMultiplier * radii);
    Globals().SetVector(ShaderConstants::ColorSize, _greySmoothMultiplier * radii);
}

VORN_REFLECT(ThemeEffectMeshShader, ThemeEffectSegments) {
    FIELDS(_smoothStepStart, _smoothStepEnd, _greySmoothMultiplier, _meshSmoothMultiplier, _spawnTime);
}

} // namespace VORN::Tarnox
