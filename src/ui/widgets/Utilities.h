#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/EngineEvent.h"
#include "engine/ui/input/PointerEvents.h"
#include "foundation/pooling/SpawnPool.h"

namespace VORN {
class Camera;
class TextLabel;
} // namespace VORN

namespace VORN::Tarnox {

using TriggerEvent = EngineEvent<>;
using ColorEvent = EngineEvent<Color>;

/// Makes UI elements under one root, from a named pool or afresh.
class UIElementSpawner : public Component {
public:
    template <class T>
    Ref<T> Spawn(Ref<T> elementTemplate) {
        return SpawnObject(elementTemplate->Owner())->template GetComponent<T>();
    }
    void Despawn(Transform& element);

private:
    VORN_REFLECTED;

    void OnDestroy() override;
    Ref<SceneObject> SpawnObject(SceneObject& elementTemplate);
    SpawnPool& Pool();

    Ref<Transform> _elementsRoot;
    bool _useSpawnPool = true;
    bool _wipeOnDestroy = false;
    std::string _spawnPoolName;
    Ref<SpawnPool> _spawnPool;
};

/// Tells when a rectangle leaves or enters a viewport. It counts as inside at first.
class ViewportCatcher : public Component {
public:
    /// Watching starts with this.
    void SetRenderElements(Ref<Camera> camera, Delegate<bool> onInViewport);
    /// What it last saw until it watches.
    bool IsInsideViewport() const;

private:
    VORN_REFLECTED;

    void Update() override;

    Ref<RectTransform> _areaToCatchRect;
    Ref<RectTransform> _viewPortRect; ///< Unset: the enclosing scroll view's viewport, else the screen.
    Ref<Camera> _renderCamera;
    Delegate<bool> _onInViewport;
    bool _insideViewport = true;
};

/// Follows another rectangle's size.
class CopyRect : public Component {
    VORN_REFLECTED;

    void Update() override;

    Ref<RectTransform> _sourceRect;
    bool _copyWidth = false;
    bool _copyHeight = false;
};

/// A cover with a highlighted hole, and a label above that.
class UIMask : public Component, public IPressHandler {
public:
    void SetActive(bool active) { Owner().SetActive(active); }
    void SetSize(Vec2 size) { _mask->SetSizeDelta(size); }
    void SetPosition(Vec3 worldPosition);
    void OnPointerClick(const PointerEventData& pointer) override;

    TriggerEvent OnClickedInsideMask;
    TriggerEvent OnClickedOutsideMask;

private:
    VORN_REFLECTED;

    Ref<RectTransform> _mask;
    Ref<Transform> _label; ///< May be unset.
    float _labelOffset = 300;
};

} // namespace VORN::Tarnox
