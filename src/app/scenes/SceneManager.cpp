/*
 * Loads scenes and switches on their content through the contexts that have registered themselves.
 */
#include "app/scenes/SceneManager.h"

#include "engine/scene/Scene.h"

namespace VORN::Tarnox {

Task<> SceneManager::Load(std::string sceneName, LoadSceneMode loadSceneMode) {
    if (loadSceneMode == LoadSceneMode::Single) {
        // The scenes are unloaded one after another, and the new one is loaded only when the last
        // has gone.
        for (const Ref<Scene> scene : Scene::Loaded())
            co_await Unload(scene->Name());
    }
    co_await Scene::LoadAsync(sceneName);
}

Task<> SceneManager::Unload(std::string sceneName) {
    return Scene::UnloadAsync(std::move(sceneName));
}

Task<> SceneManager::LoadAndActivate(std::string sceneName) {
    co_await Load(sceneName, LoadSceneMode::Additive);
    Activate(sceneName);
}

void SceneManager::Activate(const std::string& sceneName) {
    // Walks a copy, since content that is switched on may register or unregister contexts and so
    // change the list. The null test passes over those destroyed meanwhile.
    for (const Ref<SceneContext> context : std::vector(_contexts)) {
        if (context && context->SceneName() == sceneName)
            context->Activate();
    }
}

void SceneManager::ActivateContexts() {
    for (const Ref<SceneContext> context : std::vector(_contexts)) {
        if (context)
            context->Activate();
    }
}

void SceneManager::SetAsEngineActiveScene(const std::string& sceneName) {
    Scene::SetActive(*Ref(Scene::Find(sceneName)));
}

} // namespace VORN::Tarnox
