/*
 * Keeps the spawn pools by name, treating the word "Pool" in a name as decoration. Create makes
 * just the object and its component; the entry appears when the component's OnCreate calls Add and
 * goes when its OnDestroy leads to Remove. The indexing operators report a missing name, while
 * TryGetValue stays silent.
 */
#include "foundation/pooling/SpawnPoolsDict.h"

#include "core/Text.h"
#include "foundation/logging/AppLegacyLoggers.h"
#include "foundation/pooling/SpawnPool.h"
#include "foundation/pooling/TemplatesDict.h"
#include "foundation/reporting/FirebaseCrashlyticsWrapper.h"

namespace VORN {

namespace {

const Log& Logger() {
    return AppLegacyLoggers::Instance().PoolManager;
}

std::string WithoutReservedWord(std::string_view poolName) {
    return Replace(poolName, "Pool", "");
}

std::string KeysOf(const auto& map) {
    return Format("[{0}]", Join(map, ", ", [](const auto& entry) { return entry.first; }));
}

void ReportMissing(const std::string& message) {
    // The exception is built for the report and not thrown, so the caller carries on after a miss.
    FirebaseCrashlyticsWrapper::LogTarnoxException(message, std::make_exception_ptr(KeyNotFoundException(message)));
}
} // namespace

Ref<SpawnPool> SpawnPoolsDict::Create(std::string_view poolName, SceneObject* owner) {
    const std::string name = WithoutReservedWord(poolName);
    if (name != poolName) {
        Logger().WarningFormat("'{0}' has the word 'Pool' in it. This word is reserved for the default naming of scene "
                               "objects. The pool name has been changed to '{1}'",
                               poolName, name);
    }
    // Tested before any object is created, so a refused name leaves nothing behind in the scene.
    if (_pools.contains(name)) {
        Logger().WarningFormat("A pool with the name '{0}' already exists", name);
        return nullptr;
    }
    SceneObject& object = owner ? *owner : *SceneObject::Create(Format("{0}Pool", poolName));
    // The name has to be in place when OnCreate runs, since OnCreate registers the pool under it
    // and derives one from the object's name if it is empty.
    return object.AddComponent<SpawnPool>([&](SpawnPool& pool) { pool.poolName = name; });
}

bool SpawnPoolsDict::Destroy(std::string_view poolName) {
    const Ref<SpawnPool> pool = TryGetValue(poolName);
    if (!pool) {
        Logger().ErrorFormat("PoolManager: Unable to destroy '{0}'. Not in PoolManager", poolName);
        return false;
    }
    // Qualified because the member function Destroy hides the engine's. The whole owner object
    // goes, not just the component.
    VORN::Destroy(&pool->Owner());
    return true;
}

void SpawnPoolsDict::DestroyAll() {
    // Loops over a copy, because destroying a pool runs its OnDestroy, which erases its entry from
    // `_pools`.
    for (const auto& [name, pool] : OrderedMap(_pools)) {
        DestroyImmediate(pool);
    }
}

Ref<SpawnPool> SpawnPoolsDict::operator[](std::string_view poolName) const {
    const Ref<SpawnPool> pool = TryGetValue(poolName);
    if (!pool) {
        ReportMissing(Format("A Pool with the name '{0}' not found. \nPools={1}", poolName, *this));
    }
    return pool;
}

Ref<SpawnPool> SpawnPoolsDict::TryGetValue(std::string_view poolName) const {
    const Ref<SpawnPool>* exact = _pools.Find(poolName);
    // "EnemyPool" has no exact entry when the pool was created through Create, so it is looked up
    // again as "Enemy". The exact match comes first because a name set on the component may
    // contain "Pool".
    return exact ? *exact : _pools.ValueOr(WithoutReservedWord(poolName));
}

std::string SpawnPoolsDict::ToString() const {
    return KeysOf(_pools);
}

bool SpawnPoolsDict::Add(SpawnPool& spawnPool) {
    // The first pool to register keeps the name; try_emplace does not replace it.
    const bool added = _pools.try_emplace(spawnPool.poolName, &spawnPool).second;
    if (!added) {
        Logger().ErrorFormat("A pool with the name '{0}' already exists. This should only happen if a SpawnPool with "
                             "this name is added to a scene twice.",
                             spawnPool.poolName);
    }
    return added;
}

bool SpawnPoolsDict::Remove(const SpawnPool& spawnPool) {
    // By identity: a duplicate that was refused must not take the registered pool's entry with it.
    const bool removed = _pools.EraseIf([&](const auto& entry) { return entry.second.Identity() == &spawnPool; }) > 0;
    if (!removed) {
        Logger().ErrorFormat("PoolManager: Unable to remove '{0}'. Pool not in PoolManager", spawnPool.poolName);
    }
    return removed;
}

Ref<Transform> TemplatesDict::operator[](std::string_view templateName) const {
    // A miss is reported and then answered by TryGetValue like any other lookup. Spawning by
    // template name passes through here.
    if (!ContainsKey(templateName)) {
        ReportMissing(Format("A template with the name '{0}' not found. \nTemplates={1}", templateName, *this));
    }
    return TryGetValue(templateName);
}

} // namespace VORN
