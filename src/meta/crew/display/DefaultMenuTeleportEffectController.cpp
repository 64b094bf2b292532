/*
 * Runs a menu teleport as a small state machine. TeleportStart puts on the warp material and
 * starts the shrinking, and Update hides the rider when that time is up. It then waits, invisible,
 * until TeleportEnd starts the warp effect, after which Update shows the rider again in its own
 * materials. Cleanup breaks off at any stage and returns to the idle state.
 */
#include "meta/crew/display/DefaultMenuTeleportEffectController.h"

#include "core/Reflect.h"
#include "core/Time.h"
#include "engine/animation/Animator.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "meta/crew/display/CharacterShadowEffects.h"
#include "meta/crew/display/MenuCharacter.h"
#include "meta/crew/model/CharacterGraphics.h"
#include "meta/crew/model/ModelAttachPointType.h"
#include "meta/crew/model/ModelAttachPoints.h"

namespace VORN::Tarnox {

// Null without a character; the callers then skip the scaling, while the board's materials are
// still handled.
Ref<Transform> DefaultMenuTeleportEffectController::RootTransform() const {
    return Character ? Ref(&Character->GetTransform()) : nullptr;
}

void DefaultMenuTeleportEffectController::TeleportStart() {
    // A start during a running teleport is ignored. Otherwise the warp material already on the
    // board would be cached as its own.
    if (_teleportState != TeleportEffectState::None)
        return;
    if (_warpEffectTemplate && !_warpEffect) {
        // Under the board, so that it takes the scale and layer of whatever stage shows the rider.
        _warpEffect = Instantiate(_warpEffectTemplate, &GetTransform());
        _warpEffect->SetLayerRecursively(Owner().Layer());
        _warpEffectAnimator = _warpEffect->GetComponentInChildren<Animator>(true);
        // Stays off until TeleportEnd has placed it.
        _warpEffect->SetActive(false);
    }
    if (Character && Character->CharacterGraphics()) {
        Character->CharacterGraphics()->SetMaterials(_teleportFXMaterial);
        Character->CharacterGraphics()->DisableEyeAnimations();
    }
    _hoverboardMaterialsCache = TeleportEffectHelper::AssignMaterialToAll(_hoverboardRenderers, _teleportFXMaterial);
    if (const Ref<Transform> root = RootTransform()) {
        // Ends any earlier tween first, so that two don't write the same scale.
        _scaleTween.Kill();
        _scaleTween = Tween::Scale(*root, _endModelScale, _teleportStartDuration);
    }
    Enter(TeleportEffectState::Disappearing);
}

void DefaultMenuTeleportEffectController::TeleportEnd() {
    _scaleTween.Kill();
    // Full size is restored here, ahead of the moment when Update makes the renderers visible
    // again.
    if (const Ref<Transform> root = RootTransform())
        root->SetLocalScale(Vec3(1));
    if (_warpEffect) {
        // Without an attach point the effect plays where it is.
        if (const Ref<Transform> point = WarpAttachPoint(_warpAttachPoint.Get()))
            _warpEffect->GetTransform().SetPosition(point->Position());
        _warpEffect->SetActive(true);
    }
    if (Character && Character->CharacterGraphics())
        Character->CharacterGraphics()->EnableEyeAnimations();
    Enter(TeleportEffectState::Appearing);
}

void DefaultMenuTeleportEffectController::Update() {
    if (_teleportState == TeleportEffectState::None)
        return;
    _timer += Time::DeltaTime();
    // With the default 0.15 seconds and frames of 0.1, the timer passes the limit in the second
    // frame. The Invisible state matches neither branch, so it lasts until TeleportEnd.
    if (_teleportState == TeleportEffectState::Disappearing && _timer >= _teleportStartDuration) {
        Enter(TeleportEffectState::Invisible);
        // Set outright, since the tween aims at _endModelScale, which need not be zero.
        if (const Ref<Transform> root = RootTransform())
            root->SetLocalScale(Vec3(0));
        SetRenderersVisible(false);
    } else if (_teleportState == TeleportEffectState::Appearing && _timer >= _teleportEndDuration) {
        _teleportState = TeleportEffectState::None;
        SetRenderersVisible(true);
        RestoreMaterials();
        if (_warpEffect)
            _warpEffect->SetActive(false);
    }
}

void DefaultMenuTeleportEffectController::RestoreMaterials() {
    if (Character && Character->CharacterGraphics())
        Character->CharacterGraphics()->ResetMaterials();
    if (_hoverboardMaterialsCache)
        TeleportEffectHelper::AssignMaterials(&_hoverboardRenderers, &*_hoverboardMaterialsCache);
    // An empty cache means that the board has nothing to restore, so a repeated call leaves its
    // materials alone.
    _hoverboardMaterialsCache.reset();
}

void DefaultMenuTeleportEffectController::Cleanup() {
    // Stopped before the scale is reset below, or the tween could shrink the rider again.
    _scaleTween.Kill();
    _teleportState = TeleportEffectState::None;
    if (Character && Character->CharacterGraphics()) {
        Character->GetTransform().SetLocalScale(Vec3(1));
        SetRenderersVisible(true);
        Character->CharacterGraphics()->EnableEyeAnimations();
    }
    RestoreMaterials();
    if (_warpEffect)
        Destroy(std::exchange(_warpEffect, nullptr).Get());
}
VORN_REFLECT(DefaultMenuTeleportEffectController, MenuTeleportEffectController) {
    FIELDS(_teleportFXMaterial, _warpEffectTemplate, _warpAttachPoint, _endModelScale, _teleportStartDuration,
           _teleportEndDuration);
}

} // namespace VORN::Tarnox
