#pragma once

#include "engine/scene/Component.h"

namespace VORN {

/// Keeps its object across scenes; a later copy destroys its own object.
class SingletonInScenes final : public Component {
private:
    void OnCreate() override;

    static inline Ref<SingletonInScenes> _instance;
};

} // namespace VORN
