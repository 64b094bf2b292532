/*
 * Spawns by finding or making the template's pool, taking an instance from it, then placing,
 * activating and notifying it; despawning goes through the instance's record back to the template
 * pool. OnCreate registers the authored template pools before the spawn pool itself joins
 * PoolManager and asks for balancing. Timed and audio despawns are routines on this component, so
 * they end with its routines. Teardown leaves the global tables first, then destroys the instances
 * and template pools.
 */
#include "foundation/pooling/SpawnPool.h"

#include "core/Reflect.h"
#include "core/Text.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/Scene.h"
#include "foundation/logging/AppLegacyLoggers.h"
#include "foundation/pooling/PoolManager.h"

namespace VORN {

namespace {

const Log& Logger() {
    return AppLegacyLoggers::Instance().PoolManager;
}
} // namespace

void SpawnPool::OnCreate() {
    group = &GetTransform();
    // Needs `group`, which is set just above; without it the flag would be stored but the root
    // object would not be kept.
    SetPersistAcrossScenes(_persistAcrossScenes);
    if (poolName.empty()) {
        // "EnemyPool(Clone)" first becomes "Enemy(Clone)" and then "Enemy".
        poolName = Replace(Replace(Name(), "Pool", ""), "(Clone)", "");
    }
    RegisterAuthoredPools();
    // Appended after the authored groups, because GetTemplatePool files new pools under back() and
    // they must not land in an authored group.
    _templatePoolGroups.push_back({"Runtime Group"});

    // When the name is taken, Add logs an error and returns false, and no balancing is requested.
    if (PoolManager::Pools.Add(*this)) {
        PoolManager::TriggerPoolBalancing();
    }
}

void SpawnPool::RegisterAuthoredPools() {
    for (const TemplatePoolGroup& authored : _templatePoolGroups) {
        for (const Shared<TemplatePool>& pool : authored.templatePools) {
            if (!pool || pool->IsInvalid()) {
                Logger().WarningFormat("Initialization Warning: Pool '{0}' Group '{1}'contains a template pool with no "
                                       "template. Skipping.",
                                       poolName, authored.name);
                continue;
            }
            CreateTemplatePool(pool);
            if (pool->cullDespawned && pool->cullAbove < pool->preloadAmount) {
                Logger().WarningFormat(
                    "Initialization Warning: Pool '{0}' Group '{1}' contains a template pool whose culling level is "
                    "below its preload amount. The preload amount is set to the culling amount.",
                    poolName, authored.name);
                // With 10 to preload and a cull level of 4, this becomes 4. GetBalanceOperations
                // compares with preloadAmount, so it would otherwise go on counting 6 instances
                // that balancing never makes.
                pool->preloadAmount = pool->cullAbove;
            }
        }
    }
}

void SpawnPool::OnDisable() {
    // If this pool hosts the balancing routine, the balancer has to forget it. A host left set
    // would keep Working() true, and Trigger would not start another routine.
    PoolManager::StopBalancingIfHostedBy(*this);
}

void SpawnPool::OnDestroy() {
    // Unregistered before the wipe, so that code running while the instances are destroyed no
    // longer finds these template pools by name.
    PoolManager::Remove(*this);
    WipeSpawnPool();
}

void SpawnPool::SetPersistAcrossScenes(bool persist) {
    _persistAcrossScenes = persist;
    // Before OnCreate there is no group yet, so the flag is just stored and OnCreate applies it.
    // Passing false stores the flag and does nothing to an object that is already kept.
    if (persist && group) {
        KeepAcrossScenes(group->Root().Owner());
    }
}

void SpawnPool::CreateTemplatePool(const Shared<TemplatePool>& templatePool) {
    Transform& original = *templatePool->templateTransform;
    // Checked before anything is changed, so a refused template pool is left as it was.
    if (const auto existing = PoolManager::FindTemplatePool(original)) {
        throw InvalidOperationException(Format(
            "The template '{0}' is already in the SpawnPool '{1}'. A template cannot be in more than one SpawnPool.",
            original.Name(), existing->spawnPool->poolName));
    }
    // Has to precede AddPool, which uses this name as its key.
    templatePool->templateName = original.Name();
    templatePool->spawnPool = this;
    _templatePools.push_back(templatePool);
    templates.Add(original);
    PoolManager::AddPool(templatePool);
}

Shared<TemplatePool> SpawnPool::GetTemplatePool(Transform& original) {
    if (auto existing = PoolManager::FindTemplatePool(original)) {
        return existing;
    }
    auto pool = New<TemplatePool>(original);
    CreateTemplatePool(pool);
    // Before OnCreate has appended its runtime group the list may be empty; the new pool is then
    // held by `_templatePools` and the global lookup.
    if (!_templatePoolGroups.empty()) {
        _templatePoolGroups.back().templatePools.push_back(pool);
    }
    return pool;
}

void SpawnPool::RemovePoolFor(std::string_view templateName) {
    // The name is copied because callers pass a view of a pool's own templateName, which could be
    // freed when the erasing drops the last reference.
    const auto isNamed = [name = std::string(templateName)](const Shared<TemplatePool>& pool) {
        return pool && pool->templateName == name;
    };
    templates.Remove(templateName);
    std::erase_if(_templatePools, isNamed);
    for (TemplatePoolGroup& poolGroup : _templatePoolGroups) {
        std::erase_if(poolGroup.templatePools, isNamed);
    }
}

Ref<Transform> SpawnPool::Spawn(Transform* original, Vec3 position, Quat rotation, Transform* parent) {
    const Ref<Transform> instance = GetTemplatePool(*Ref(original))->SpawnInstance(position, rotation);
    if (!instance) {
        return nullptr;
    }
    if (parent) {
        instance->SetParent(parent);
    } else {
        // Uses this pool's group, even when the template's pool belongs to another spawn pool.
        Gather(*instance);
    }
    if (!dontActivateSpawned) {
        // Activated after parenting, so that callbacks run by the activation see the final parent.
        instance->Owner().SetActive(true);
    }
    // Tested again, because code run by the activation may have destroyed the instance.
    if (sendSpawnMessages && instance) {
        instance->Owner().BroadcastMessage("OnSpawned", this);
    }
    return instance;
}

Ref<AudioSource> SpawnPool::SpawnAudio(Ref<AudioSource> original, Vec3 position, Quat rotation, Transform* parent) {
    const Ref<AudioSource> source = Spawn(original, position, rotation, parent);
    if (source) {
        source->Play();
        StartRoutine(DespawnWhenSilent(source));
    }
    return source;
}

Routine SpawnPool::DespawnWhenSilent(Ref<AudioSource> source) {
    // Waits a frame before the first test, so a source that has just been told to play is not
    // judged in the same frame.
    do {
        co_await NextFrame{};
    } while (source && source->IsPlaying());

    // An object that became inactive in the meantime may have been despawned already, and a second
    // Despawn would log an error; its source is merely stopped.
    if (source && source->Owner().ActiveInHierarchy()) {
        Despawn(&source->GetTransform());
    } else if (source) {
        source->Stop();
    }
}

void SpawnPool::Despawn(Transform* instance) {
    const PooledInstanceData* data = PoolManager::GetInstanceData(instance);
    if (!data) {
        Logger().ErrorFormat("SpawnPool {0}: {1} not found in SpawnPool", poolName,
                             instance ? instance->Name() : "null");
        return;
    }
    if (!data->inUse) {
        Logger().ErrorFormat(
            "SpawnPool {0}: {1} has already been despawned. You cannot despawn something more than once!", poolName,
            instance->Name());
        return;
    }
    // Held here because DestroyIfInvalid may drop the other references to the template pool while
    // it is still working on it.
    const Shared<TemplatePool> pool = data->pool;
    pool->DespawnInstance(*instance);
    PoolManager::DestroyIfInvalid(*pool);
}

void SpawnPool::Despawn(Transform* instance, float seconds) {
    StartRoutine(DespawnAfter(instance, seconds));
}

Routine SpawnPool::DespawnAfter(Ref<Transform> instance, float seconds) {
    // With 0.05 seconds and frames of 0.02, the remainder goes 0.03, 0.01, -0.01, so the despawn
    // comes after three frames. Zero or less skips the waiting altogether.
    for (; seconds > 0; seconds -= Time::DeltaTime()) {
        co_await NextFrame{};
        if (!instance || !instance->Owner().ActiveInHierarchy()) {
            co_return;
        }
    }
    Despawn(instance);
}

void SpawnPool::DespawnAll() {
    // A copy, because a despawned instance's callbacks may add template pools.
    for (const Shared<TemplatePool>& pool : std::vector(_templatePools)) {
        pool->DespawnAll();
        // May erase the pool from `_templatePools`, which is another reason to loop over a copy.
        PoolManager::DestroyIfInvalid(*pool);
    }
}

void SpawnPool::Add(Transform& instance, std::string_view templateName, bool despawn, bool parent) {
    const auto found = std::ranges::find_if(
        _templatePools, [&](const auto& pool) { return pool->IsInvalid() || pool->templateName == templateName; });
    if (found == _templatePools.end()) {
        Logger().ErrorFormat("SpawnPool {0}: no template pool {1} was found.", poolName, templateName);
        return;
    }
    const Shared<TemplatePool> pool = *found;
    if (pool->IsInvalid()) {
        Logger().ErrorFormat("Unexpected Error: the template object of {0} is missing.", pool->templateName);
        return;
    }
    pool->AddUnpooled(instance, despawn);
    if (parent) {
        // Follows the `parent` argument alone; unlike Gather, it does not look at `dontReparent`.
        instance.SetParent(group);
    }
}

bool SpawnPool::IsSpawned(const Transform* instance) const {
    // The record is global, so an instance spawned from another pool's template counts too.
    const PooledInstanceData* data = PoolManager::GetInstanceData(instance);
    return data && data->inUse;
}

Ref<Transform> SpawnPool::GetTemplate(const Transform* instance) const {
    const PooledInstanceData* data = PoolManager::GetInstanceData(instance);
    return data ? data->pool->templateTransform : nullptr;
}

Ref<SceneObject> SpawnPool::GetTemplate(const SceneObject* instance) const {
    const Ref<Transform> original = GetTemplate(instance ? &instance->GetTransform() : nullptr);
    return original ? &original->Owner() : nullptr;
}

int SpawnPool::Count() const {
    int count = 0;
    for (const Shared<TemplatePool>& pool : _templatePools) {
        // Counted by owning template pool: an instance spawned through this pool from a template
        // registered elsewhere is not included.
        count += pool->SpawnedCount();
    }
    return count;
}

std::vector<Ref<Transform>> SpawnPool::Spawned() const {
    std::vector<Ref<Transform>> instances;
    for (const Shared<TemplatePool>& pool : _templatePools) {
        std::ranges::copy(pool->spawned(), std::back_inserter(instances));
    }
    return instances;
}

int SpawnPool::GetBalanceOperations() const {
    int operations = 0;
    for (const Shared<TemplatePool>& pool : _templatePools) {
        // With a preload amount of 5 and 3 instances made, this adds 2. With culling above 10 and
        // 14 instances, the next line adds 4.
        operations += std::max(pool->preloadAmount - pool->totalCount(), 0);
        operations += pool->cullDespawned ? std::max(pool->totalCount() - pool->cullAbove, 0) : 0;
    }
    return operations;
}

void SpawnPool::Clear() {
    // Ends pending timed and audio despawns before their instances go. The balancing routine may
    // be among those stopped, so the balancer is told next.
    StopAllRoutines();
    PoolManager::StopBalancingIfHostedBy(*this);
    for (const Shared<TemplatePool>& pool : _templatePools) {
        pool->DestroyAllInstances();
    }
}

void SpawnPool::WipeSpawnPool() {
    Clear();
    while (!_templatePools.empty()) {
        // RemovePoolFor erases this entry, which is what ends the loop, and the local reference
        // keeps the pool alive for SelfDestruct.
        const Shared<TemplatePool> pool = _templatePools.back();
        RemovePoolFor(pool->templateName);
        pool->SelfDestruct();
    }
}

Ref<SceneObject> SpawnPool::InstantiateTemplate(SceneObject& original, Vec3 position, Quat rotation) const {
    const auto& instantiate = instantiateDelegates ? instantiateDelegates : InstanceHandler::InstantiateDelegates;
    return instantiate ? instantiate(original, position, rotation) : Instantiate(&original, position, rotation);
}

void SpawnPool::DestroyInstance(SceneObject& instance) const {
    const auto& destroy = destroyDelegates ? destroyDelegates : InstanceHandler::DestroyDelegates;
    destroy ? destroy(instance) : Destroy(&instance);
}

void SpawnPool::Gather(Transform& instance) const {
    if (!dontReparent && instance.Parent() != group) {
        instance.SetParent(group);
    }
}

VORN_REFLECT(SpawnPool, Component) {
    FIELDS(poolName, spawnPriority, despawnPriority, dontReparent, dontActivateSpawned, sendSpawnMessages);
    FIELDS(_persistAcrossScenes, _templatePoolGroups);
}

} // namespace VORN
