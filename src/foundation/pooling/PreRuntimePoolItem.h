#pragma once

#include "engine/scene/Component.h"

namespace VORN {

/// Makes an object that was placed in a scene by hand an instance of a pool's template.
class PreRuntimePoolItem final : public Component {
public:
    std::string poolName;
    std::string templateName;
    bool despawnOnStart = false;
    bool doNotReparent = false;

private:
    void Start() override;
};

} // namespace VORN
