#include "ui/widgets/Utilities.h"

#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/controls/ScrollRect.h"
#include "foundation/pooling/PoolManager.h"
#include "ui/UIHelper.h"

namespace VORN::Tarnox {

SpawnPool& UIElementSpawner::Pool() {
    if (!_spawnPool)
        _spawnPool = PoolManager::Pools.ContainsKey(_spawnPoolName) ? PoolManager::Pools[_spawnPoolName]
                                                                    : PoolManager::Pools.Create(_spawnPoolName);
    return *_spawnPool;
}

Ref<SceneObject> UIElementSpawner::SpawnObject(SceneObject& elementTemplate) {
    if (!_useSpawnPool)
        return Instantiate(&elementTemplate, _elementsRoot);
    const Transform& original = elementTemplate.GetTransform();
    const Ref<Transform> element = Pool().Spawn(&elementTemplate.GetTransform(), _elementsRoot.Get());
    element->SetLocal(original.LocalPosition(), original.LocalRotation(), original.LocalScale());
    return &element->Owner();
}

void UIElementSpawner::Despawn(Transform& element) {
    if (_useSpawnPool)
        Pool().Despawn(&element);
    else
        Destroy(&element.Owner());
}

void UIElementSpawner::OnDestroy() {
    if (_wipeOnDestroy && _spawnPool)
        _spawnPool->WipeSpawnPool();
}

void ViewportCatcher::SetRenderElements(Ref<Camera> camera, Delegate<bool> onInViewport) {
    _renderCamera = camera;
    _onInViewport = std::move(onInViewport);
}

bool ViewportCatcher::IsInsideViewport() const {
    if (!_renderCamera || !_areaToCatchRect)
        return _insideViewport;
    if (_viewPortRect)
        return UIExtensions::IsInsideViewport(*_areaToCatchRect, *_renderCamera, _viewPortRect);
    const Ref<ScrollRect> scroll = GetComponentInParent<ScrollRect>();
    return UIExtensions::IsInsideViewport(*_areaToCatchRect, *_renderCamera, scroll ? &scroll->Viewport() : nullptr);
}

void ViewportCatcher::Update() {
    if (!_renderCamera || IsInsideViewport() == _insideViewport)
        return;
    _insideViewport = !_insideViewport;
    _onInViewport(_insideViewport);
}

void CopyRect::Update() {
    const Vec2 own = GetRectTransform().SizeDelta(), source = _sourceRect->SizeDelta();
    GetRectTransform().SetSizeDelta({_copyWidth ? source.x : own.x, _copyHeight ? source.y : own.y});
}

void UIMask::SetPosition(Vec3 worldPosition) {
    _mask->SetPosition(worldPosition);
    if (!_label)
        return;
    _label->SetPosition(worldPosition);
    _label->SetLocalPosition(_label->LocalPosition() + Axis::Up * _labelOffset);
}

void UIMask::OnPointerClick(const PointerEventData& pointer) {
    (ContainsScreenPoint(*_mask, pointer.Position) ? OnClickedInsideMask : OnClickedOutsideMask).Raise();
}

VORN_REFLECT(UIElementSpawner, Component) {
    FIELDS(_elementsRoot, _useSpawnPool, _wipeOnDestroy, _spawnPoolName);
}
VORN_REFLECT(ViewportCatcher, Component) {
    FIELDS(_areaToCatchRect, _viewPortRect);
}
VORN_REFLECT(CopyRect, Component) {
    FIELDS(_sourceRect, _copyWidth, _copyHeight);
}
VORN_REFLECT(UIMask, Component) {
    FIELDS(_mask, _label, _labelOffset, OnClickedInsideMask, OnClickedOutsideMask);
    METHODS(SetActive, SetSize, SetPosition);
}

} // namespace VORN::Tarnox
