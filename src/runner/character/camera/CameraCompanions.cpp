/*
 * Holds the small components around the game camera, which work independently of one another.
 * Effects are created or spawned on demand, the speed stripes through a named pool. The occluder
 * follows the UI's occlusion signal, the rig forwards two animator triggers, and the main camera
 * copies a target's pose after the frame's updates. The rest is projection arithmetic: a field of
 * view fitted to the aspect, and a point carried from one camera's view to another's.
 */
#include "runner/character/camera/CameraCompanions.h"

#include "core/Reflect.h"
#include "engine/animation/Animator.h"
#include "engine/render/Camera.h"
#include "engine/render/effects/ParticleSystem.h"
#include "foundation/pooling/PoolManager.h"
#include "runner/world/effects/SpeedStripesEffectController.h"
#include "ui/UIManager.h"

namespace VORN::Tarnox {

void CameraEffectsController::Start() {
    // Looks the pool up by name first, so an existing one is shared and not created twice.
    _pool = PoolManager::Pools.TryGetValue(_effectsPoolName);
    if (!_pool) {
        _pool = PoolManager::Pools.Create(_effectsPoolName);
    }
}

void CameraEffectsController::PlayReviveEffect() {
    // Instantiated on first use and kept, so later revives replay the same object.
    if (!_reviveEffect) {
        _reviveEffect = Instantiate(_reviveEffectTemplate, _reviveEffectParent.Get());
    }
    _reviveEffect->Play();
}

void CameraEffectsController::PlaySpeedStripes() {
    if (_speedStripes) {
        return;
    }
    const Ref<Transform> stripes = _pool->Spawn(_speedStripesEffect);
    stripes->SetParent(_speedStripesParent, false);
    _speedStripes = stripes->Owner().GetComponent<SpeedStripesEffectController>();
    _speedStripes->Activate(true);
}

void CameraEffectsController::StopSpeedStripes() {
    // Clears the reference before the stripes are returned, so a second call finds nothing and
    // can't despawn them twice.
    if (const auto stripes = std::exchange(_speedStripes, nullptr)) {
        stripes->Activate(false);
        StopEffect(stripes->GetTransform());
    }
}

void CameraEffectsController::StopEffect(Transform& effect) {
    _pool->Despawn(&effect);
    // Undoes any local offset, rotation or scale, so the next spawn of this object doesn't inherit
    // them.
    effect.SetLocal({}, {}, Vec3(1));
}

void CameraRigController::OnStart() {
    _animator->SetTrigger("Start");
}

void CameraRigController::OnReset() {
    _animator->SetTrigger("Reset");
}

void CameraOccluder::OnCreate() {
    _camera = GetComponent<Camera>();
}

void CameraOccluder::OnEnable() {
    if (!UIManager::IsInstantiated()) {
        return;
    }
    NavigationManager& navigation = UIManager::Navigation();
    navigation.OnOcclusionUpdate.Add(this, &CameraOccluder::OnOcclusionUpdate);
    // The signal reports only changes, so a camera enabled while a view is already open has to
    // fetch the present state itself.
    if (navigation.HasCurrentView()) {
        OnOcclusionUpdate(navigation.CurrentView()->Occlusion);
    }
}

void CameraOccluder::OnDisable() {
    // The UI may already be gone when this is disabled, for instance at shutdown.
    if (UIManager::IsInstantiated() && UIManager::Instance()->NavigationManager) {
        UIManager::Navigation().OnOcclusionUpdate.RemoveAll(this);
    }
}

void CameraOccluder::OnOcclusionUpdate(ViewOcclusion occlusion) {
    _camera->SetEnabled(occlusion != ViewOcclusion::FullScreen);
}

void MainCameraController::LateUpdate() {
    if (CurrentTransformTarget) {
        // The position is rebuilt from the target each frame, so the shake never accumulates.
        GetTransform().SetPosition(CurrentTransformTarget->Position() + _shake);
        GetTransform().SetRotation(CurrentTransformTarget->Rotation());
    }
}

void MainCameraController::Shake() {
    constexpr float SwingsPerSecond = 10;
    const auto jitter = [this](float progress) {
        // At the default 0.4 seconds the phase ends at 4 pi, which is four swings on x. The factor
        // `1 - progress` fades them to nothing, so `_shake` ends at zero.
        const float phase = Pi * SwingsPerSecond * _shakeDuration * progress;
        // Rates with no common beat keep the axes from moving along one line.
        _shake = Vec3(std::sin(phase), -std::sin(1.37f * phase), 0) * (_shakeStrength * (1 - progress));
    };
    // Ends a shake still running; otherwise two tweens would write `_shake` in turn.
    _shakeTween.Kill();
    _shakeTween = Tween::Progress(*this, _shakeDuration, jitter).SetEase(Ease::Linear);
}

void CameraFovScreenAspectAdjuster::RefreshFOV() {
    if (!_camera) {
        return;
    }
    // 0 at `_maxAspect`, 1 at `_scalingAspect`. With the defaults, an aspect of 0.512 gives about
    // 0.5 and so 80 degrees. Wider screens come out negative and are held at 70, while taller ones
    // than 6:13 go past 90, as the interpolation is unclamped. Equal aspects would divide by zero.
    const float tallness = (_camera->Aspect() - _maxAspect) / (_scalingAspect - _maxAspect);
    _camera->FieldOfView = LerpUnclamped(_maxFov, _scalingFov, std::max(tallness, 0.0f));
}

Vec3 CameraUtils::ConvertPositionBetweenCameraSpaces(const Camera& source, const Camera& target, Vec3 position,
                                                     std::optional<float> distance) {
    Vec3 viewport = source.WorldToViewportPoint(position);
    // Keeps the place on screen and replaces only the depth, by default with the straight-line
    // distance from the source camera.
    viewport.z = distance.value_or(glm::distance(source.GetTransform().Position(), position));
    return target.ViewportToWorldPoint(viewport);
}

VORN_REFLECT(CameraEffectsController, Component) {
    FIELDS(_effectsPoolName, _reviveEffectParent, _speedStripesParent, _reviveEffectTemplate, _speedStripesEffect);
}

VORN_REFLECT(CameraRigController, Component) {
    FIELD(_animator);
}

// Registers no fields, as the camera is looked up on creation.
VORN_REFLECT(CameraOccluder, Component) {}

VORN_REFLECT(MainCameraController, Component) {
    FIELDS(_shakeStrength, _shakeDuration, CurrentTransformTarget);
    METHOD(Shake);
}

VORN_REFLECT(CameraFovScreenAspectAdjuster, Component) {
    FIELDS(_camera, _maxAspect, _maxFov, _scalingAspect, _scalingFov);
}

} // namespace VORN::Tarnox
