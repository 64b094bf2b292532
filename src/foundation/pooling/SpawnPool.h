#pragma once

#include "engine/scene/Component.h"
#include "foundation/pooling/InstanceHandler.h"
#include "foundation/pooling/TemplatePoolGroup.h"
#include "foundation/pooling/TemplatesDict.h"

#include <functional>

namespace VORN {

class AudioSource;

/// Hands out instances of templates and takes them back, inactive, for reuse; neither allocates once there are enough.
/// Templates are told apart by name, and each has one TemplatePool in the whole game, whichever pool is asked.
/// Destroying the pool destroys its instances. Main thread only.
class SpawnPool final : public Component {
public:
    /// Null when the template's limit is reached. Without a parent the instance goes under `group`.
    Ref<Transform> Spawn(Transform* original, Vec3 position, Quat rotation, Transform* parent = nullptr);
    Ref<Transform> Spawn(Transform* original, Transform* parent = nullptr) { return Spawn(original, {}, {}, parent); }

    // The same placements, with the template given in another way.
    template <class... Placement>
    Ref<Transform> Spawn(Ref<SceneObject> original, Placement... placement) {
        return Spawn(&original->GetTransform(), placement...);
    }
    template <class... Placement>
    Ref<Transform> Spawn(std::string_view templateName, Placement... placement) {
        return Spawn(templates[templateName], placement...);
    }
    template <std::derived_from<Component> T, class... Placement>
    Ref<T> Spawn(Ref<T> original, Placement... placement) {
        const Ref<Transform> instance = Spawn(&original->GetTransform(), placement...);
        return instance ? instance->Owner().GetComponent<T>() : nullptr;
    }
    template <std::derived_from<Component> T, class... Placement>
    Ref<T> Spawn(T* original, Placement... placement) {
        return Spawn(Ref<T>(original), placement...);
    }
    /// Plays the instance, and despawns it when it has finished.
    Ref<AudioSource> SpawnAudio(Ref<AudioSource> original, Vec3 position = {}, Quat rotation = {},
                                Transform* parent = nullptr);

    /// Logs an error for an instance that is not spawned.
    void Despawn(Transform* instance);
    /// After `seconds` of game time, unless the instance has become inactive by then.
    void Despawn(Transform* instance, float seconds);
    void DespawnAll();

    /// Adopts an instance that no pool made, as one of the named template.
    void Add(Transform& instance, std::string_view templateName, bool despawn, bool parent);

    bool IsSpawned(const Transform* instance) const;
    /// Null for an instance of no pool.
    Ref<Transform> GetTemplate(const Transform* instance) const;
    Ref<SceneObject> GetTemplate(const SceneObject* instance) const;
    int Count() const;
    /// A copy, by template pool and then oldest first.
    std::vector<Ref<Transform>> Spawned() const;

    /// The template's pool wherever it is, else a new one here.
    Shared<TemplatePool> GetTemplatePool(Transform& original);
    Shared<TemplatePool> GetTemplatePool(int index) const { return _templatePools.at(static_cast<std::size_t>(index)); }
    int TemplatePoolCount() const { return static_cast<int>(_templatePools.size()); }
    /// Throws when the template has a pool already.
    void CreateTemplatePool(const Shared<TemplatePool>& templatePool);
    void RemovePoolFor(std::string_view templateName);
    /// How many instances balancing would make or destroy here.
    int GetBalanceOperations() const;

    /// Destroys all instances and keeps the template pools.
    void Clear();
    /// Removes the template pools too.
    void WipeSpawnPool();

    bool PersistAcrossScenes() const { return _persistAcrossScenes; }
    void SetPersistAcrossScenes(bool persist);

    Ref<SceneObject> InstantiateTemplate(SceneObject& original, Vec3 position, Quat rotation) const;
    void DestroyInstance(SceneObject& instance) const;
    /// Puts the instance under `group`, unless `dontReparent` is set.
    void Gather(Transform& instance) const;

    /// The key in `PoolManager::Pools`. By default, the object's name without "Pool" and "(Clone)".
    std::string poolName;
    /// Balancing does the work with the lowest number first.
    int spawnPriority = 0;
    int despawnPriority = 0;
    bool dontReparent = false;
    bool dontActivateSpawned = false;
    /// Calls the described methods `OnSpawned` and `OnDespawned` throughout an instance, with this pool.
    bool sendSpawnMessages = false;
    Ref<Transform> group;
    TemplatesDict templates;
    InstanceHandler::InstantiateDelegate instantiateDelegates;
    InstanceHandler::DestroyDelegate destroyDelegates;

private:
    VORN_REFLECTED;

    void OnCreate() override;
    void OnDisable() override;
    void OnDestroy() override;

    void RegisterAuthoredPools();
    Routine DespawnAfter(Ref<Transform> instance, float seconds);
    Routine DespawnWhenSilent(Ref<AudioSource> source);

    bool _persistAcrossScenes = false;
    /// The last group takes the pools that are added at run time.
    std::vector<TemplatePoolGroup> _templatePoolGroups;
    /// In order of registration.
    std::vector<Shared<TemplatePool>> _templatePools;
};

} // namespace VORN
