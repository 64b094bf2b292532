#pragma once

#include "engine/scene/Component.h"

namespace VORN {
class MeshRenderer;
}

namespace VORN::Tarnox {

/// Switches a renderer on and off in a pattern.
class MeshFlickering final : public Component {
private:
    VORN_REFLECTED;

    void Update() override;

    Ref<MeshRenderer> _mesh;
    float _flickerSpeed = 1;     ///< Characters a second.
    std::string _flickerPattern; ///< "1" is on.
};

} // namespace VORN::Tarnox
