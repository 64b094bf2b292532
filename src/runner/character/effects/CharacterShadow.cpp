#include "runner/character/effects/CharacterShadow.h"

#include "core/Reflect.h"
#include "engine/physics/Physics.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "runner/character/effects/CharacterEffectsController.h"
#include "runner/world/Layers.h"
#include "runner/world/themes/ThemeConfig.h"
#include "runner/world/themes/ThemeSystem.h"

#include <algorithm>
#include <limits>

namespace VORN::Tarnox {

namespace {

constexpr float RayLength = 100;

} // namespace

void ShadowEffectController::OnCreate() {
    if (_raycastShadowPositioning)
        SetShadowMaterial(*_renderer->SharedMaterial());
}

void ShadowEffectController::SetShadowMaterial(const Material& material) {
    _material = material.Clone();
    _materialColor = _material->MainColor();
    _renderer->SetSharedMaterial(_material);
}

void ShadowEffectController::LateUpdate() {
    if (!CharacterCenter)
        return;
    if (_raycastShadowPositioning)
        LieOnSurface();
    else
        GetTransform().SetLocalPosition(CharacterCenter->LocalPosition() * Vec3(1, 0, 1));
}

void ShadowEffectController::LieOnSurface() {
    const LayerMask surfaces = Layers::UpperFloor.Mask() | Layers::Environment.Mask() | Layers::Ground.Mask();
    const Vec3 center = CharacterCenter->Position();
    const auto hit = Physics::Raycast(center, Axis::Down, RayLength, surfaces, TriggerRule::Ignore);
    const float rise = hit ? (hit->Distance * hit->Distance - AnimationTolerance) / SquaredJumpHeight
                           : std::numeric_limits<float>::infinity();

    GetTransform().SetPosition({center.x, (hit ? hit->Point.y : center.y) + _shadowOffset, center.z});
    GetTransform().SetLocalScale(Vec3(std::clamp(1 + rise, MinShadowSize, MaxShadowSize)));
    _material->SetMainColor(_materialColor * std::clamp(1 - rise, MinShadowAlpha, MaxShadowAlpha));
}

void ShadowThemeController::OnCreate() {
    ThemeSystem& themes = ThemeSystem::Instance();
    themes.OnThemeConfigLoaded.Add(this, &ShadowThemeController::OnThemeLoaded);
    if (themes.Theme())
        OnThemeLoaded(themes.Theme());
}

void ShadowThemeController::OnThemeLoaded(Ref<ThemeConfig> theme) {
    _shadowController->SetShadowMaterial(theme->OverrideShadowMaterial ? *theme->OverrideShadowMaterial
                                                                       : *_defaultMaterial);
}

void CharacterShadowHide::ShowShadow() {
    GetComponentInParent<CharacterEffectsController>()->ShowShadow();
}

void CharacterShadowHide::HideShadow() {
    GetComponentInParent<CharacterEffectsController>()->HideShadow();
}

VORN_REFLECT(ShadowEffectController, CacheBehavior) {
    FIELDS(_renderer, _raycastShadowPositioning, CharacterCenter);
    METHOD(ToggleShadow);
}
VORN_REFLECT(ShadowThemeController, Component) {
    FIELDS(_defaultMaterial, _shadowController);
}
VORN_REFLECT(CharacterShadowHide, Component) {
    METHODS(ShowShadow, HideShadow);
}

} // namespace VORN::Tarnox
