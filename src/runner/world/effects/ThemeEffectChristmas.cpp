/*
 * Adds board particles and milestone explosions to the trail in the snow. A milestone starts a
 * routine that waits, calls Explode and then sets a pause timer, which ShouldIndent reads to hold
 * back the trail.
 */
#include "runner/world/effects/ThemeEffectChristmas.h"

#include "core/Reflect.h"
#include "engine/render/effects/ParticleSystem.h"

#include <algorithm>

namespace VORN::Tarnox {

void ThemeEffectChristmas::Initialize(Transform& root) {
    ThemeEffectTextureIndent::Initialize(root);
    std::ranges::for_each(_boardParticles, &ParticleSystem::Stop);
    std::ranges::for_each(_boardParticles, &ParticleSystem::Clear);
}

void ThemeEffectChristmas::OnUpdateActiveEffect() {
    ThemeEffectTextureIndent::OnUpdateActiveEffect();
    // The timer runs down only while the effect is active. Set to 0.5, it lets the trail return
    // once more than half a second of frames has passed.
    _snowTrailPauseTimer -= Time::DeltaTime();
}

void ThemeEffectChristmas::OnBoardEnabled() {
    // A clearing still waiting from the last board would wipe out the particles restarted here.
    StopRoutine(_clearing);
    std::ranges::for_each(_boardParticles, &ParticleSystem::Restart);
}

void ThemeEffectChristmas::OnBoardDisabled() {
    std::ranges::for_each(_boardParticles, &ParticleSystem::Stop);
    _clearing = StartRoutine(ClearBoardParticlesLater());
}

void ThemeEffectChristmas::OnMilestone() {
    if (_milestoneEffect) {
        _milestoneEffect->Restart();
    }
    StartRoutine(ExplodeLater());
}

Routine ThemeEffectChristmas::ExplodeLater() {
    co_await WaitRealSeconds{_explosionDelay};
    Explode();
    _snowTrailPauseTimer = _explosionSnowPause;
}

Routine ThemeEffectChristmas::ClearBoardParticlesLater() {
    co_await WaitRealSeconds{2};
    std::ranges::for_each(_boardParticles, &ParticleSystem::Clear);
}

VORN_REFLECT(ThemeEffectChristmas, ThemeEffectTextureIndent) {
    FIELDS(_milestoneEffect, _explosionDelay, _explosionSnowPause, _boardParticles);
}

} // namespace VORN::Tarnox
