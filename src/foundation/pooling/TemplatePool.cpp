/*
 * Recycles scene objects by moving their records between two lists. SpawnInstance takes a record
 * from _despawned to _spawned, or has SpawnNew make an instance when none is free; Despawn moves
 * it back, and Discard drops it for good. A record's inUse must agree with the list that holds it,
 * because Discard picks the list by that flag. New and adopted instances both pass through Track,
 * which registers them with PoolManager, where Contains and DespawnInstance look them up.
 */
#include "foundation/pooling/TemplatePool.h"

#include "core/Reflect.h"
#include "foundation/logging/AppLegacyLoggers.h"
#include "foundation/pooling/ITemplateBehaviour.h"
#include "foundation/pooling/PoolManager.h"

namespace VORN {

std::vector<Ref<Transform>> TemplatePool::Transforms(const InstanceList& list) {
    std::vector<Ref<Transform>> transforms;
    for (const PooledInstanceData& data : list) {
        transforms.push_back(data.transform);
    }
    return transforms;
}

// A missing template is only logged; the answer still comes from the instance's record, so an
// instance of another pool gives false.
bool TemplatePool::Contains(const Transform* instance) const {
    if (IsInvalid()) {
        AppLegacyLoggers::Instance().PoolManager.ErrorFormat("SpawnPool {0}: the template object of {1} is missing.",
                                                             spawnPool ? spawnPool->poolName : "", templateName);
    }
    const PooledInstanceData* data = PoolManager::GetInstanceData(instance);
    return data && data->pool.get() == this;
}

Ref<Transform> TemplatePool::SpawnInstance(Vec3 position, Quat rotation) {
    // With limitAmount 3 and three spawned, the oldest goes to the end of _despawned, where the
    // code below normally picks it up again at once. The floor of 1 keeps an empty list from
    // passing the test when limitAmount is 0, since PeekFirst would have nothing to give.
    if (limitInstances && limitFIFO && _spawned.Count() >= std::max(limitAmount, 1)) {
        Despawn(*_spawned.PeekFirst(), true);
    }

    Ref<Transform> instance;
    if (PooledInstanceData* free = _despawned.PeekLast()) {
        instance = free->transform;
        if (!instance) {
            // The record goes before the throw, or the next call would meet the same dead
            // instance.
            Discard(*free);
            throw NullReferenceException("Make sure you didn't delete a despawned instance directly.");
        }
        free->inUse = true;
        _spawned.AddLast(_despawned.Remove(free));
        instance->SetPosition(position);
        instance->SetRotation(rotation);
    } else {
        ++loadedOnDemand;
        instance = SpawnNew(position, rotation);
    }
    maxActive = std::max(maxActive, _spawned.Count());
    return instance;
}

Ref<Transform> TemplatePool::SpawnNew(Vec3 position, Quat rotation) {
    SceneObject& original = templateTransform->Owner();
    // Runs once per pool, on the template itself and before the first copy is made.
    if (!std::exchange(_initialized, true)) {
        if (const auto behaviour = original.GetComponent<ITemplateBehaviour>()) {
            behaviour->Initialize();
        }
    }
    if (limitInstances && totalCount() >= limitAmount) {
        return nullptr;
    }

    const Transform& group = *spawnPool->group;
    const Ref<SceneObject> copy = spawnPool->InstantiateTemplate(
        original, position == Vec3() ? group.Position() : position, rotation == Quat() ? group.Rotation() : rotation);
    Transform& instance = copy->GetTransform();
    Track(instance, true);
    spawnPool->Gather(instance);
    return &instance;
}

void TemplatePool::AddUnpooled(Transform& instance, bool despawn) {
    Track(instance, !despawn);
    if (despawn) {
        instance.Owner().SetActive(false);
    }
}

void TemplatePool::Track(Transform& instance, bool inUse) {
    PooledInstanceData& data = PoolManager::RegisterInstance(
        {.transform = &instance, .instanceId = instance.InstanceId(), .inUse = inUse, .pool = shared_from_this()});
    (inUse ? _spawned : _despawned).AddLast(&data);
    // The count is read after the instance was added, so the pool's first one ends in 001.
    instance.SetName(fmt::format("{}{:03}", instance.Name(), totalCount()));
}

void TemplatePool::DespawnInstance(Transform& instance, bool sendEventMessage) {
    PooledInstanceData* data = PoolManager::GetInstanceData(&instance);
    // The inUse test makes a second despawn of the same instance throw.
    if (!data || !data->inUse || data->pool.get() != this) {
        throw InvalidOperationException(fmt::format("{} is not spawned from this pool.", instance.Name()));
    }
    Despawn(*data, sendEventMessage);
}

void TemplatePool::DespawnAll() {
    // Despawn takes the record off _spawned even when its object is gone, so the loop moves on.
    while (PooledInstanceData* oldest = _spawned.PeekFirst()) {
        Despawn(*oldest, true);
    }
}

void TemplatePool::Despawn(PooledInstanceData& data, bool sendEventMessage) {
    const Ref<Transform> instance = data.transform;
    if (!instance) {
        Discard(data);
        return;
    }
    data.inUse = false;
    _despawned.AddLast(_spawned.Remove(&data));

    // Receivers are told before the object is deactivated, but its record already counts as free.
    if (sendEventMessage && spawnPool->sendSpawnMessages) {
        instance->Owner().BroadcastMessage("OnDespawned", spawnPool);
    }
    instance->Owner().SetActive(false);
    spawnPool->Gather(*instance);
    // Spawned and free instances count together: with cullAbove at 50, balancing is requested from
    // 51 on.
    if (cullDespawned && totalCount() > cullAbove) {
        PoolManager::TriggerPoolBalancing();
    }
}

void TemplatePool::Discard(PooledInstanceData& data) {
    // Copied first, so that the record need not be read once it is unregistered.
    const Ref<Transform> instance = data.transform;
    (data.inUse ? _spawned : _despawned).Remove(&data);
    PoolManager::UnregisterInstance(data);
    if (instance) {
        spawnPool ? spawnPool->DestroyInstance(instance->Owner()) : Destroy(&instance->Owner());
    }
}

bool TemplatePool::CullOne() {
    PooledInstanceData* free = _despawned.PeekLast();
    if (free) {
        Discard(*free);
    }
    return free != nullptr;
}

void TemplatePool::DestroyAllInstances() {
    while (totalCount() > 0) {
        // Free instances go before spawned ones, the oldest first in both lists.
        Discard(*(_despawned.Count() > 0 ? _despawned : _spawned).PeekFirst());
    }
}

void TemplatePool::SelfDestruct() {
    // Must precede the clearing of spawnPool, through which Discard destroys the objects.
    DestroyAllInstances();
    PoolManager::Remove(*this);
    templateTransform = nullptr;
    spawnPool = nullptr;
}

VORN_REFLECT(TemplatePool) {
    type.Field("template", &TemplatePool::templateTransform);
    FIELDS(preloadAmount, limitInstances, limitAmount, limitFIFO, cullDespawned, cullAbove);
}

} // namespace VORN
