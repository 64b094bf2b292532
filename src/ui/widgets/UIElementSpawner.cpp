/*
 * Creates and removes UI elements, either through a named pool or by instantiating and destroying
 * them. One flag decides both directions, so it must not change while elements are in use. The
 * pool is looked up on first use and created if the name is new.
 */
#include "ui/widgets/UIElementSpawner.h"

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
    // A reused element may still have the placement of its last use, so the template's is written
    // again.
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
    // Checks the field because Pool() could create a pool here just to wipe it.
    if (_wipeOnDestroy && _spawnPool)
        _spawnPool->WipeSpawnPool();
}

VORN_REFLECT(UIElementSpawner, Component) {
    FIELDS(_elementsRoot, _useSpawnPool, _wipeOnDestroy, _spawnPoolName);
}

} // namespace VORN::Tarnox
