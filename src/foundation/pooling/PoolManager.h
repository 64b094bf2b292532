#pragma once

#include "core/Event.h"
#include "foundation/pooling/SpawnPool.h"
#include "foundation/pooling/SpawnPoolsDict.h"

namespace VORN {

/// Knows every spawn pool, template pool and pooled instance. Main thread only.
class PoolManager {
public:
    static inline SpawnPoolsDict Pools;
    /// Raised for each instance that a pool makes or adopts.
    static inline Event<Ref<Transform>> OnObjectInstantiated;

    /// From the spawn pool that has the template, else from the default one.
    static Ref<Transform> Spawn(Transform* original);
    /// An instance of no pool is ignored.
    static void Despawn(Transform* instance);

    /// The pool named "Default"; made when there is none.
    static Ref<SpawnPool> GetDefaultSpawnPool();
    /// Made in the default spawn pool when there is none.
    static Shared<TemplatePool> GetTemplatePool(Transform& original);
    /// Null when there is none. A pool whose template has been unloaded counts as none, and is removed.
    static Shared<TemplatePool> FindTemplatePool(const Transform& original);
    static bool TemplatePoolExists(const Transform& original) { return FindTemplatePool(original) != nullptr; }
    /// Null for an instance of no pool.
    static PooledInstanceData* GetInstanceData(const Transform* instance);

    // Balancing brings each template pool to its preload amount and cull level, a little in every frame.

    /// Milliseconds of each frame; at least one instance is always made or destroyed.
    static inline int BalancingBudgetMS = 5;
    static bool BalancingEnabled();
    /// Enabling asks for a pass. Disabling lets a running one finish.
    static void SetBalancingEnabled(bool enabled);
    /// Asks for a pass, after the running one. Ignored while balancing is disabled.
    static void TriggerPoolBalancing();
    /// Abandons the running pass for a new one, whose progress is reported from 0 to 1.
    static void BeginBalancing(Delegate<float> onProgress = {});
    static bool Working();

private:
    friend class SpawnPool;
    friend class TemplatePool;

    static void AddPool(const Shared<TemplatePool>& templatePool);
    static void Remove(const TemplatePool& templatePool);
    static void Remove(const SpawnPool& spawnPool);
    static void DestroyIfInvalid(TemplatePool& templatePool);
    /// Throws when the instance is pooled already.
    static PooledInstanceData& RegisterInstance(PooledInstanceData data);
    static void UnregisterInstance(const PooledInstanceData& data);
    /// A pool calls this when its routines stop, so that the next balancing pass starts afresh.
    static void StopBalancingIfHostedBy(SpawnPool& pool);
};

} // namespace VORN
