/*
 * Places a shadow under a character each frame, and shows or hides it. The outer controller gives
 * the shadow its centre point when it is first shown; from then on LateUpdate follows that point,
 * either by a ray to the surface below or on the parent's level.
 */
#include "meta/crew/display/CharacterShadowEffects.h"

#include "core/Reflect.h"
#include "engine/physics/Physics.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "meta/crew/model/ModelAttachPointType.h"
#include "meta/crew/model/ModelAttachPoints.h"
#include "records/world/Layers.h"

#include <algorithm>
#include <limits>

namespace VORN::Tarnox {

namespace {

constexpr float RayLength = 100;

} // namespace

void ShadowEffectController::OnCreate() {
    // Without raycasting the material is never recoloured here, so the renderer keeps the shared
    // one.
    if (_raycastShadowPositioning)
        SetShadowMaterial(*_renderer->SharedMaterial());
}

void ShadowEffectController::SetShadowMaterial(const Material& material) {
    _material = material.Clone();
    // Kept as the base for fading, so that each frame starts from the full colour and the fade
    // doesn't build up.
    _materialColor = _material->MainColor();
    _renderer->SetSharedMaterial(_material);
}

void ShadowEffectController::LateUpdate() {
    if (!CharacterCenter)
        return;
    // The extra offset works in the raycast case; the other one puts the local height at zero.
    if (_raycastShadowPositioning)
        LieOnSurface();
    else
        GetTransform().SetLocalPosition(CharacterCenter->LocalPosition() * Vec3(1, 0, 1));
}

void ShadowEffectController::LieOnSurface() {
    const LayerMask surfaces = Layers::UpperFloor.Mask() | Layers::Environment.Mask() | Layers::Ground.Mask();
    const Vec3 center = CharacterCenter->Position();
    const auto hit = Physics::Raycast(center, Axis::Down, RayLength, surfaces, TriggerRule::Ignore);
    // At distance 20, rise is (400 - 36) / 1000 = 0.364, giving size 1.364 and colour factor
    // 0.636. Up to distance 6 the clamps hold both at 1. With no hit, infinity drives them to 1.75
    // and 0.4.
    const float rise = hit ? (hit->Distance * hit->Distance - AnimationTolerance) / SquaredJumpHeight
                           : std::numeric_limits<float>::infinity();

    GetTransform().SetPosition({center.x, (hit ? hit->Point.y : center.y) + _shadowOffset, center.z});
    GetTransform().SetLocalScale(Vec3(std::clamp(1 + rise, MinShadowSize, MaxShadowSize)));
    _material->SetMainColor(_materialColor * std::clamp(1 - rise, MinShadowAlpha, MaxShadowAlpha));
}

Transform& CharacterShadowEffectsController::ShowShadow() {
    if (!_shadowEffect && CharacterAttachPoints) {
        _shadowEffect = &_shadowController->GetTransform();
        // Set before the shadow is made visible, since OnEnable places it at once and needs the
        // centre. Without attach points the shadow still shows, and a later call tries again.
        _shadowController->CharacterCenter = CharacterAttachPoints->GetAttachPoint(ShadowReferenceCenterPoint());
    }
    _shadowController->SetVisible(true);
    return _shadowController->GetTransform();
}

void CharacterShadowEffectsController::HideShadow() {
    _shadowController->SetVisible(false);
}

VORN_REFLECT(ShadowEffectController, CacheBehavior) {
    FIELDS(_renderer, _raycastShadowPositioning, CharacterCenter);
    METHOD(ToggleShadow);
}
VORN_REFLECT(CharacterShadowEffectsController, Component) {
    FIELDS(_shadowController);
}

} // namespace VORN::Tarnox
