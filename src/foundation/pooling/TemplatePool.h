#pragma once

#include "foundation/collections/DoubleLinkedList.h"
#include "foundation/pooling/PooledInstanceData.h"

namespace VORN {

class SpawnPool;

/// The instances of one template. A SpawnPool owns it: authored there, or added when the template is first spawned.
class TemplatePool : public std::enable_shared_from_this<TemplatePool> {
public:
    TemplatePool() = default;
    explicit TemplatePool(Transform& original) : templateTransform(&original) {}

    /// Whether its template is gone.
    bool IsInvalid() const { return !templateTransform; }
    int totalCount() const { return _spawned.Count() + _despawned.Count(); }
    int SpawnedCount() const { return _spawned.Count(); }
    /// Copies, oldest first.
    std::vector<Ref<Transform>> spawned() const { return Transforms(_spawned); }
    std::vector<Ref<Transform>> despawned() const { return Transforms(_despawned); }
    bool Contains(const Transform* instance) const;

    /// The instance returned last, else a new one; null at the limit. It is not activated here.
    Ref<Transform> SpawnInstance(Vec3 position, Quat rotation);
    /// A zero position and an identity rotation stand for those of the spawn pool's group. Null at the limit.
    Ref<Transform> SpawnNew(Vec3 position = {}, Quat rotation = {});
    /// Throws unless the instance is spawned.
    void DespawnInstance(Transform& instance, bool sendEventMessage = true);
    void DespawnAll();
    /// Adopts an instance that no pool made.
    void AddUnpooled(Transform& instance, bool despawn);

    /// Destroys the instance returned last; false when none is free.
    bool CullOne();
    void DestroyAllInstances();
    /// Destroys the instances and leaves the registry for good.
    void SelfDestruct();

    /// Puts the transform's object and all below it on the layer.
    static void SetRecursively(Transform& transform, int layer) { transform.Owner().SetLayerRecursively(layer); }

    /// "template" in data.
    Ref<Transform> templateTransform;
    /// Balancing makes this many ahead of time.
    int preloadAmount = 1;
    bool limitInstances = false;
    int limitAmount = 100;
    /// At the limit, take back the oldest spawned instance instead of refusing.
    bool limitFIFO = false;
    /// Let balancing destroy free instances while there are more than `cullAbove` in all.
    bool cullDespawned = false;
    int cullAbove = 50;

    /// Set on registration. The name is the registry's key.
    Ref<SpawnPool> spawnPool;
    std::string templateName;

    /// For tuning: the most that were spawned at once, and how many had to be made on the spot.
    int maxActive = 0;
    int loadedOnDemand = 0;

private:
    using InstanceList = DoubleLinkedList<PooledInstanceData>;

    static std::vector<Ref<Transform>> Transforms(const InstanceList& list);

    void Track(Transform& instance, bool inUse);
    void Despawn(PooledInstanceData& data, bool sendEventMessage);
    /// Forgets the instance, and destroys it if it still exists.
    void Discard(PooledInstanceData& data);

    InstanceList _spawned;
    InstanceList _despawned;
    bool _initialized = false;
};

} // namespace VORN
