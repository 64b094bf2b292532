#pragma once

#include "engine/scene/Component.h"

namespace VORN::Tarnox {

/// Loads and activates a scene when a wired event calls it.
class LoadScene : public Component {
public:
    void Load();

private:
    VORN_REFLECTED;

    std::string _sceneName;
};

} // namespace VORN::Tarnox
