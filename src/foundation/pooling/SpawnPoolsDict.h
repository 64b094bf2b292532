#pragma once

#include "core/OrderedMap.h"
#include "engine/scene/SceneObject.h"

namespace VORN {

class SpawnPool;

/// The spawn pools by name, oldest first; they enter and leave it themselves. "Pool" is no part of a name, so
/// "EnemiesPool" and "Enemies" find the same one.
class SpawnPoolsDict {
public:
    SpawnPoolsDict() = default;
    // PoolManager.Pools cannot be copied: a copy would list pools that it does not follow.
    SpawnPoolsDict(const SpawnPoolsDict&) = delete;
    SpawnPoolsDict& operator=(const SpawnPoolsDict&) = delete;

    /// On a new object, or on `owner`. Null, with a warning, when the name is taken.
    Ref<SpawnPool> Create(std::string_view poolName, SceneObject* owner = nullptr);
    /// Destroys the pool's object; false, with an error, for an unknown name.
    bool Destroy(std::string_view poolName);
    /// Destroys the pools at once, and leaves their objects.
    void DestroyAll();

    /// Null for an unknown name, which is also reported as a fault.
    Ref<SpawnPool> operator[](std::string_view poolName) const;
    /// Null for an unknown name.
    Ref<SpawnPool> TryGetValue(std::string_view poolName) const;
    bool ContainsKey(std::string_view poolName) const { return TryGetValue(poolName) != nullptr; }
    int Count() const { return static_cast<int>(_pools.size()); }
    auto begin() const { return _pools.begin(); }
    auto end() const { return _pools.end(); }
    std::string ToString() const;

private:
    friend class PoolManager;
    friend class SpawnPool;

    bool Add(SpawnPool& spawnPool);
    bool Remove(const SpawnPool& spawnPool);

    OrderedMap<std::string, Ref<SpawnPool>> _pools;
};

} // namespace VORN
