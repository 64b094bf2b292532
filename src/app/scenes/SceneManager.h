#pragma once

#include "engine/scene/Component.h"

namespace VORN::Tarnox {

enum class LoadSceneMode { Single, Additive };

/// Holds a loaded scene's content back until the game is ready for it. It sits outside that content.
class SceneContext : public Component {
public:
    const std::string& SceneName() const { return _sceneName; }
    /// Switches the content on; false when that has been done before.
    bool Activate();

private:
    VORN_REFLECTED;
    void OnCreate() override;
    void OnDestroy() override;

    Ref<SceneObject> _container; ///< Authored inactive.
    std::string _sceneName;
    bool _activated = false;
};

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

/// Loads and activates a scene when a wired event calls it.
class LoadScene : public Component {
public:
    void Load();

private:
    VORN_REFLECTED;

    std::string _sceneName;
};

} // namespace VORN::Tarnox
