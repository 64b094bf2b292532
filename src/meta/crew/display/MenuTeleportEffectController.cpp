#include "meta/crew/display/MenuTeleportEffectController.h"

#include "core/Reflect.h"
#include "core/Time.h"
#include "engine/animation/Animator.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "meta/crew/display/CharacterShadowEffects.h"
#include "meta/crew/display/MenuCharacter.h"
#include "meta/crew/model/CharacterGraphics.h"
#include "meta/crew/model/ModelAttachPoints.h"

namespace VORN::Tarnox {

void MenuTeleportEffectController::Start() {
    if (!_lookForHoverboardRenderers)
        return;
    const Transform* parent = GetTransform().Parent();
    if (!parent)
        return;
    _hoverboardRenderers.clear();
    for (int i = 0; i < parent->ChildCount(); ++i) {
        const Transform& sibling = parent->GetChild(i);
        if (&sibling == &GetTransform())
            continue;
        if (const auto renderer = sibling.Owner().GetComponentInChildren<Renderer>(true))
            _hoverboardRenderers.push_back(renderer);
    }
}

void MenuTeleportEffectController::Enter(TeleportEffectState state) {
    _teleportState = state;
    _timer = 0;
}

void MenuTeleportEffectController::SetRenderersVisible(bool visible) const {
    if (Character && Character->CharacterGraphics())
        Character->CharacterGraphics()->SetRenderersEnabled(visible);
    for (const Ref<Renderer>& renderer : _hoverboardRenderers) {
        if (renderer)
            renderer->SetEnabled(visible);
    }
}

Ref<Transform> MenuTeleportEffectController::WarpAttachPoint(const ModelAttachPointType* type) const {
    if (!Character || !Character->CharacterGraphics() || !Character->CharacterGraphics()->AttachPoints())
        return nullptr;
    return Character->CharacterGraphics()->AttachPoints()->GetAttachPoint(type);
}

Ref<Transform> DefaultMenuTeleportEffectController::RootTransform() const {
    return Character ? Ref(&Character->GetTransform()) : nullptr;
}

void DefaultMenuTeleportEffectController::TeleportStart() {
    if (_teleportState != TeleportEffectState::None)
        return;
    if (_warpEffectTemplate && !_warpEffect) {
        // Under the board, so that it takes the scale and layer of whatever stage shows the rider.
        _warpEffect = Instantiate(_warpEffectTemplate, &GetTransform());
        _warpEffect->SetLayerRecursively(Owner().Layer());
        _warpEffectAnimator = _warpEffect->GetComponentInChildren<Animator>(true);
        _warpEffect->SetActive(false);
    }
    if (Character && Character->CharacterGraphics()) {
        Character->CharacterGraphics()->SetMaterials(_teleportFXMaterial);
        Character->CharacterGraphics()->DisableEyeAnimations();
    }
    _hoverboardMaterialsCache = TeleportEffectHelper::AssignMaterialToAll(_hoverboardRenderers, _teleportFXMaterial);
    if (const Ref<Transform> root = RootTransform()) {
        _scaleTween.Kill();
        _scaleTween = Tween::Scale(*root, _endModelScale, _teleportStartDuration);
    }
    Enter(TeleportEffectState::Disappearing);
}

void DefaultMenuTeleportEffectController::TeleportEnd() {
    if (_teleportState != TeleportEffectState::Disappearing && _teleportState != TeleportEffectState::Invisible)
        return;
    _scaleTween.Kill();
    if (const Ref<Transform> root = RootTransform())
        root->SetLocalScale(Vec3(1));
    if (_warpEffect) {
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
    if (_teleportState == TeleportEffectState::Disappearing && _timer >= _teleportStartDuration) {
        Enter(TeleportEffectState::Invisible);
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
    _hoverboardMaterialsCache.reset();
}

void DefaultMenuTeleportEffectController::Cleanup() {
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

void SimpleWarpsMenuTeleportEffectController::Initialize(Ref<MenuCharacter> menuCharacter) {
    MenuTeleportEffectController::Initialize(menuCharacter);
    for (auto [warp, rotation] : {std::pair{_startWarp, &_startWarpRotation}, {_endWarp, &_endWarpRotation}}) {
        if (!warp)
            continue;
        *rotation = warp->GetTransform().LocalRotation();
        warp->SetActive(false);
    }
}

void SimpleWarpsMenuTeleportEffectController::ShowRider(bool show) const {
    SetRenderersVisible(show);
    if (!Character || !Character->EffectsController() || !Character->EffectsController()->CurrentShadow())
        return;
    show ? Character->ShowShadow() : Character->EffectsController()->HideShadow();
}

void SimpleWarpsMenuTeleportEffectController::TeleportStart() {
    if (_teleportState != TeleportEffectState::None)
        return;
    Enter(TeleportEffectState::Disappearing);
    for (const Ref<SceneObject>& warp : {_startWarp, _endWarp}) {
        if (warp)
            warp->SetActive(false);
    }
    ShowRider(false);
    PlayNextWarp();
}

void SimpleWarpsMenuTeleportEffectController::TeleportEnd() {
    Enter(TeleportEffectState::Appearing);
    PlayNextWarp();
}

void SimpleWarpsMenuTeleportEffectController::PlayNextWarp() {
    const bool starting = _teleportState == TeleportEffectState::Disappearing;
    const Ref<SceneObject> warp = starting ? _startWarp : _endWarp;
    if (!warp)
        return;
    warp->GetTransform().SetRotation(starting ? _startWarpRotation : _endWarpRotation);
    if (const Ref<Transform> point = WarpAttachPoint(_warpAttachPoint.Get()))
        warp->GetTransform().SetPosition(point->Position());
    warp->SetActive(true);
}

void SimpleWarpsMenuTeleportEffectController::Update() {
    if (_teleportState == TeleportEffectState::None)
        return;
    _timer += Time::DeltaTime();
    if (_teleportState == TeleportEffectState::Appearing && _timer >= _teleportEndDuration) {
        ShowRider(true);
        _teleportState = TeleportEffectState::None;
    }
}

void SimpleWarpsMenuTeleportEffectController::Cleanup() {
    _teleportState = TeleportEffectState::None;
    ShowRider(true);
    for (auto [warp, rotation] : {std::pair{_startWarp, _startWarpRotation}, {_endWarp, _endWarpRotation}}) {
        if (warp)
            warp->GetTransform().SetLocalRotation(rotation);
    }
}

void ColorChangingMenuTeleportEffectController::Start() {
    SimpleWarpsMenuTeleportEffectController::Start();
    _affectedMaterials = TeleportEffectHelper::OwnMaterials({&_hoverboardRenderers, &_effectRenderers});
}

void ColorChangingMenuTeleportEffectController::TeleportStart() {
    SimpleWarpsMenuTeleportEffectController::TeleportStart();
    if (_affectedMaterials.empty() || _colorCount < 1)
        return;
    const Vec2 current = _affectedMaterials.front()->MainTextureOffset();
    const float next = Repeat(1.0f / static_cast<float>(_colorCount) + (_offsetInXAxis ? current.x : current.y), 1);
    for (const Shared<Material>& material : _affectedMaterials)
        material->SetMainTextureOffset(_offsetInXAxis ? Vec2(next, 0) : Vec2(0, next));
}

void ColorChangingMenuTeleportEffectController::Cleanup() {
    SimpleWarpsMenuTeleportEffectController::Cleanup();
    for (const Shared<Material>& material : _affectedMaterials)
        material->SetMainTextureOffset({0, 0});
}

VORN_REFLECT(MenuTeleportEffectController, Component) {
    FIELDS(_hoverboardRenderers, _lookForHoverboardRenderers);
    METHOD(TeleportStart);
    METHOD(TeleportEnd);
}
VORN_REFLECT(DefaultMenuTeleportEffectController, MenuTeleportEffectController) {
    FIELDS(_teleportFXMaterial, _warpEffectTemplate, _warpAttachPoint, _endModelScale, _teleportStartDuration,
           _teleportEndDuration);
}
VORN_REFLECT(SimpleWarpsMenuTeleportEffectController, MenuTeleportEffectController) {
    FIELDS(_startWarp, _endWarp, _warpAttachPoint, _teleportEndDuration);
}
VORN_REFLECT(ColorChangingMenuTeleportEffectController, SimpleWarpsMenuTeleportEffectController) {
    FIELDS(_colorCount, _effectRenderers, _offsetInXAxis);
}

} // namespace VORN::Tarnox
