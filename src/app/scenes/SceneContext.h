#pragma once

#include "engine/scene/Component.h"

namespace VORN::Tarnox {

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

} // namespace VORN::Tarnox
