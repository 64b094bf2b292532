/*
 * Lets callers spawn by component type: the template's whole owner object is spawned, and the
 * matching component on the new object is returned.
 */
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

using ColorEvent = EngineEvent<Color>;

/// Makes UI elements under one root, from a named pool or afresh.
class UIElementSpawner : public Component {
public:
    template <class T>
    Ref<T> Spawn(Ref<T> elementTemplate) {
        return SpawnObject(elementTemplate->Owner())->template GetComponent<T>();
    }
    // For elements that came from Spawn on this same spawner.
    void Despawn(Transform& element);

private:
    VORN_REFLECTED;

    void OnDestroy() override;
    Ref<SceneObject> SpawnObject(SceneObject& elementTemplate);
    SpawnPool& Pool();

    Ref<Transform> _elementsRoot;
    bool _useSpawnPool = true;
    // Has no effect unless a pool was used.
    bool _wipeOnDestroy = false;
    std::string _spawnPoolName;
    // Unset until Pool() is first called.
    Ref<SpawnPool> _spawnPool;
};

} // namespace VORN::Tarnox
