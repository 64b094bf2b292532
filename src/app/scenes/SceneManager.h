#pragma once

#include "app/scenes/SceneContext.h"

namespace VORN::Tarnox {

enum class LoadSceneMode { Single, Additive };

/// Loads scenes by name and activates them through their contexts. Reached as `AppManagers::Scenes()`.
class SceneManager : public Trackable {
public:
    void RegisterContext(SceneContext& context) { _contexts.emplace_back(&context); }
    void UnregisterContext(SceneContext& context) { std::erase(_contexts, &context); }

    /// `Single` unloads the other scenes first.
    Task<> Load(std::string sceneName, LoadSceneMode loadSceneMode);
    Task<> Unload(std::string sceneName);
    Task<> LoadAndActivate(std::string sceneName);
    void Activate(const std::string& sceneName);
    void ActivateContexts();
    /// New objects are created in that scene from now on.
    void SetAsEngineActiveScene(const std::string& sceneName);

private:
    std::vector<Ref<SceneContext>> _contexts;
};

} // namespace VORN::Tarnox
