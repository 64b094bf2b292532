#pragma once

#include "core/Event.h"
#include "core/Task.h"
#include "engine/scene/SceneObject.h"

namespace VORN {

/// A set of root objects that are loaded and unloaded together. Scenes are additive: loading one leaves the others.
/// The engine owns them; hold one by `Ref`. Main thread only.
class Scene : public Trackable {
public:
    /// Loads the scene asset of that name, with the callbacks of its active objects. Throws `AssetException`.
    static Scene& Load(std::string_view name);
    /// The same a few frames later: the files that it needs are read on workers first, while the frames go on.
    static Task<Ref<Scene>> LoadAsync(std::string name);
    /// Destroys its objects in the next frame; an unknown name is harmless.
    static Task<> UnloadAsync(std::string name);
    /// Destroys every object of every scene, the persistent ones too.
    static void UnloadAll();

    /// By name, whatever its case; null unless loaded.
    static Scene* Find(std::string_view name);
    /// The loaded scenes, oldest first, without the persistent one.
    static std::vector<Ref<Scene>> Loaded();
    /// Where new roots go: the one last set, else the oldest loaded, else the persistent one.
    static Scene& Active();
    static void SetActive(Scene& scene);
    /// Never unloaded while the game runs.
    static Scene& Persistent();

    /// In all scenes. Slow: for start-up and tools.
    template <class T>
    static std::vector<Ref<T>> FindComponents(bool includeInactive = false) {
        std::vector<Ref<T>> all;
        for (SceneObject* root : AllRoots()) {
            if (includeInactive || root->ActiveSelf())
                root->ForEachComponentInChildren<T>([&](T& found) { all.emplace_back(&found); }, includeInactive);
        }
        return all;
    }
    template <class T>
    static Ref<T> FindComponent(bool includeInactive = false) {
        const auto all = FindComponents<T>(includeInactive);
        return all.empty() ? nullptr : all.front();
    }
    static std::vector<SceneObject*> AllRoots();

    static inline Event<Ref<Scene>> OnLoaded;
    static inline Event<std::string> OnUnloaded;

    explicit Scene(std::string name) : _name(std::move(name)) {}

    const std::string& Name() const { return _name; }
    std::span<SceneObject* const> Roots() const { return _roots; }
    /// Makes `object` a root of this scene.
    void Adopt(SceneObject& object);

private:
    friend class SceneObject;

    void DestroyRoots();

    std::string _name;
    std::vector<SceneObject*> _roots;
};

/// Lets `object` survive the unloading of its scene.
inline void KeepAcrossScenes(SceneObject& object) {
    Scene::Persistent().Adopt(object);
}

} // namespace VORN
