/*
 * Replays one revive effect that is created at first use and then kept, and borrows speed stripes
 * from a named object pool. Start has to run before the stripes are played, since it finds or
 * creates that pool. `_speedStripes` is both the handle to the borrowed stripes and the sign that
 * they are on: playing sets it, stopping clears it.
 */
#include "runner/character/camera/CameraEffectsController.h"

#include "core/Reflect.h"
#include "engine/render/Camera.h"
#include "engine/render/effects/ParticleSystem.h"
#include "foundation/pooling/PoolManager.h"
#include "runner/world/effects/SpeedStripesEffectController.h"

namespace VORN::Tarnox {

void CameraEffectsController::Start() {
    _pool = PoolManager::Pools.TryGetValue(_effectsPoolName);
    if (!_pool) {
        _pool = PoolManager::Pools.Create(_effectsPoolName);
    }
}

void CameraEffectsController::PlayReviveEffect() {
    if (!_reviveEffect) {
        _reviveEffect = Instantiate(_reviveEffectTemplate, _reviveEffectParent.Get());
    }
    _reviveEffect->Play();
}

void CameraEffectsController::PlaySpeedStripes() {
    // A second spawn would overwrite the handle, and the first stripes could no longer be
    // returned.
    if (_speedStripes) {
        return;
    }
    const Ref<Transform> stripes = _pool->Spawn(_speedStripesEffect);
    stripes->SetParent(_speedStripesParent, false);
    _speedStripes = stripes->Owner().GetComponent<SpeedStripesEffectController>();
    _speedStripes->Activate(true);
}

void CameraEffectsController::StopSpeedStripes() {
    // Emptied before the despawn, so a repeated stop finds null and does nothing.
    if (const auto stripes = std::exchange(_speedStripes, nullptr)) {
        stripes->Activate(false);
        StopEffect(stripes->GetTransform());
    }
}

void CameraEffectsController::StopEffect(Transform& effect) {
    _pool->Despawn(&effect);
    // Undoes any local offset or scaling, so that it does not carry over to the next spawn.
    effect.SetLocal({}, {}, Vec3(1));
}

Vec3 CameraUtils::ConvertPositionBetweenCameraSpaces(const Camera& source, const Camera& target, Vec3 position,
                                                     std::optional<float> distance) {
    Vec3 viewport = source.WorldToViewportPoint(position);
    // Keeps the place on the screen and replaces the depth. Without a given distance, a point 3 to
    // the side and 4 ahead of the source gets a depth of 5.
    viewport.z = distance.value_or(glm::distance(source.GetTransform().Position(), position));
    return target.ViewportToWorldPoint(viewport);
}

VORN_REFLECT(CameraEffectsController, Component) {
    FIELDS(_effectsPoolName, _reviveEffectParent, _speedStripesParent, _reviveEffectTemplate, _speedStripesEffect);
}

} // namespace VORN::Tarnox
