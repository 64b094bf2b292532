/*
 * Routes spawning and despawning to the spawn pool that owns the template, and holds the shared
 * tables behind that. One table finds a template pool by template name, the other finds an
 * instance's record by instance id. Template pools whose template is gone are torn down when a
 * lookup meets them. Balancing calls are forwarded to a single PoolBalancer.
 */
#include "foundation/pooling/PoolManager.h"

#include "foundation/pooling/PoolBalancer.h"

#include <unordered_map>

namespace VORN {

namespace {

OrderedMap<std::string, Shared<TemplatePool>> templatePoolLookup;
/// By instance id. Node-based, because the template pools link these records.
std::unordered_map<int, PooledInstanceData> pooledLookup;

/// The one balancer, which lives as long as the pools it balances.
PoolBalancer& Balancer() {
    static PoolBalancer balancer;
    return balancer;
}

} // namespace

Ref<Transform> PoolManager::Spawn(Transform* original) {
    return GetTemplatePool(*Ref(original))->spawnPool->Spawn(original);
}

void PoolManager::Despawn(Transform* instance) {
    if (const PooledInstanceData* data = GetInstanceData(instance); data && data->pool->spawnPool) {
        data->pool->spawnPool->Despawn(instance);
    }
}

Ref<SpawnPool> PoolManager::GetDefaultSpawnPool() {
    const Ref<SpawnPool> existing = Pools.TryGetValue("Default");
    return existing ? existing : Pools.Create("Default");
}

Shared<TemplatePool> PoolManager::GetTemplatePool(Transform& original) {
    const Shared<TemplatePool> existing = FindTemplatePool(original);
    return existing ? existing : GetDefaultSpawnPool()->GetTemplatePool(original);
}

Shared<TemplatePool> PoolManager::FindTemplatePool(const Transform& original) {
    // The key is the name, so a different object with the same name gets the same pool.
    const Shared<TemplatePool> pool = templatePoolLookup.ValueOr(original.Name());
    if (pool && pool->IsInvalid()) {
        DestroyIfInvalid(*pool);
        return nullptr;
    }
    return pool;
}

PooledInstanceData* PoolManager::GetInstanceData(const Transform* instance) {
    const auto found = instance ? pooledLookup.find(instance->InstanceId()) : pooledLookup.end();
    return found != pooledLookup.end() ? &found->second : nullptr;
}

void PoolManager::AddPool(const Shared<TemplatePool>& templatePool) {
    templatePoolLookup[templatePool->templateName] = templatePool;
}

void PoolManager::Remove(const TemplatePool& templatePool) {
    templatePoolLookup.EraseIf([&](const auto& entry) { return entry.second.get() == &templatePool; });
}

void PoolManager::Remove(const SpawnPool& spawnPool) {
    templatePoolLookup.EraseIf([&](const auto& entry) { return entry.second->spawnPool.Identity() == &spawnPool; });
    Pools.Remove(spawnPool);
}

void PoolManager::DestroyIfInvalid(TemplatePool& templatePool) {
    if (!templatePool.IsInvalid()) {
        return;
    }
    // The caller must hold a Shared to the template pool: RemovePoolFor drops the spawn pool's
    // references, and SelfDestruct still has to run on it.
    if (templatePool.spawnPool) {
        templatePool.spawnPool->RemovePoolFor(templatePool.templateName);
    }
    templatePool.SelfDestruct();
}

PooledInstanceData& PoolManager::RegisterInstance(PooledInstanceData data) {
    // For an id already present, try_emplace leaves the existing record untouched, so the throw
    // below changes nothing.
    const auto [entry, added] = pooledLookup.try_emplace(data.instanceId, data);
    if (!added) {
        throw ArgumentException(fmt::format("{} is in a pool already.", data.transform->Name()));
    }
    PooledInstanceData& registered = entry->second;
    // Raised after the insertion, so a handler can already find the instance with GetInstanceData.
    // Instances registered by a handler do not move this record.
    OnObjectInstantiated.Raise(registered.transform);
    return registered;
}

void PoolManager::UnregisterInstance(const PooledInstanceData& data) {
    // Copied first, because `data` can be the very record being erased, and its id must not be
    // read from a destroyed node.
    const int instanceId = data.instanceId;
    pooledLookup.erase(instanceId);
}

bool PoolManager::BalancingEnabled() {
    return Balancer().Enabled;
}

void PoolManager::SetBalancingEnabled(bool enabled) {
    Balancer().Enabled = enabled;
    // Trigger reads the flag, so it has to be set first; when it is false, Trigger returns at
    // once.
    TriggerPoolBalancing();
}

void PoolManager::TriggerPoolBalancing() {
    Balancer().Trigger();
}

void PoolManager::BeginBalancing(Delegate<float> onProgress) {
    Balancer().Begin(std::move(onProgress));
}

bool PoolManager::Working() {
    return Balancer().Working();
}

void PoolManager::StopBalancingIfHostedBy(SpawnPool& pool) {
    Balancer().StopIfHostedBy(pool);
}

} // namespace VORN
