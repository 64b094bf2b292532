#include "engine/scene/Scene.h"

#include "core/Text.h"
#include "engine/assets/Assets.h"
#include "engine/scene/Component.h"

namespace VORN {
namespace {

std::vector<std::unique_ptr<Scene>> loaded;
Ref<Scene> active;

} // namespace

Scene& Scene::Load(std::string_view name) {
    const Ref<SceneObject> contents = Assets::BuildScene(name);
    Scene& scene = *loaded.emplace_back(std::make_unique<Scene>(contents->Name()));

    // The whole scene wakes as one tree, so that all of it is created before any of it is enabled.
    contents->SetRootOf(&scene);
    contents->RefreshActive();
    while (contents->GetTransform().ChildCount() > 0)
        contents->GetTransform().GetChild(0).SetParent(nullptr, false);
    DestroyImmediate(contents);

    OnLoaded.Raise(&scene);
    return scene;
}

Task<Ref<Scene>> Scene::LoadAsync(std::string name) {
    co_await Assets::ReadAhead(name); // the frames go on while workers read its models
    co_await Yield();
    co_return &Load(name);
}

Task<> Scene::UnloadAsync(std::string name) {
    co_await Yield();
    Scene* scene = Find(name);
    if (!scene)
        co_return;
    scene->DestroyRoots();
    std::erase_if(loaded, [scene](const auto& entry) { return entry.get() == scene; });
    OnUnloaded.Raise(name);
}

void Scene::UnloadAll() {
    while (!loaded.empty()) {
        loaded.back()->DestroyRoots();
        loaded.pop_back();
    }
    Persistent().DestroyRoots();
}

void Scene::DestroyRoots() {
    // All are switched off before any is destroyed, so that no OnDisable finds its neighbours gone.
    for (const Ref<SceneObject> root : std::vector<Ref<SceneObject>>(_roots.begin(), _roots.end())) {
        if (root)
            root->SetActive(false);
    }
    while (!_roots.empty())
        DestroyImmediate(_roots.front());
}

Scene* Scene::Find(std::string_view name) {
    for (const auto& scene : loaded) {
        if (EqualsIgnoreCase(scene->_name, name))
            return scene.get();
    }
    return nullptr;
}

std::vector<Ref<Scene>> Scene::Loaded() {
    std::vector<Ref<Scene>> scenes;
    for (const auto& scene : loaded)
        scenes.emplace_back(scene.get());
    return scenes;
}

Scene& Scene::Active() {
    return active ? *active : loaded.empty() ? Persistent() : *loaded.front();
}

void Scene::SetActive(Scene& scene) {
    active = &scene;
}

Scene& Scene::Persistent() {
    static Scene& scene = *new Scene("Persistent"); // Never destroyed: its roots point at it.
    return scene;
}

std::vector<SceneObject*> Scene::AllRoots() {
    std::vector<SceneObject*> roots = Persistent()._roots;
    for (const auto& scene : loaded)
        roots.insert(roots.end(), scene->_roots.begin(), scene->_roots.end());
    return roots;
}

void Scene::Adopt(SceneObject& object) {
    object.GetTransform().SetParent(nullptr);
    object.SetRootOf(this);
}

} // namespace VORN
