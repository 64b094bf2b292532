/*
 * Plays the leaf particles for a set time: SpawnLeaves starts a countdown, and Update stops the
 * effect when it runs out.
 */
#include "runner/world/effects/BushCollisionEffectController.h"

#include "core/Reflect.h"
#include "engine/render/Material.h"
#include "engine/render/effects/ParticleSystem.h"
#include "runner/world/themes/ThemeConfig.h"

namespace VORN::Tarnox {

void BushCollisionEffectController::ApplyTheme(Ref<ThemeConfig> themeConfig) {
    _leavesEffect->OwnMaterial()->SetMainColor(themeConfig->BushCollisionColor);
}

void BushCollisionEffectController::SpawnLeaves(bool enabled) {
    _timer = enabled ? _activeTime : 0;
    enabled ? _leavesEffect->Play() : _leavesEffect->Stop();
}

void BushCollisionEffectController::Update() {
    // The first test skips a countdown that is already over, so Stop is called once at its end and
    // not in each frame.
    if (_timer > 0 && (_timer -= Time::DeltaTime()) <= 0) {
        _leavesEffect->Stop();
    }
}

VORN_REFLECT(BushCollisionEffectController, Component) {
    FIELDS(_leavesEffect, _activeTime);
}

} // namespace VORN::Tarnox
