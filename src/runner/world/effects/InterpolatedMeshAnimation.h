#pragma once

#include "engine/scene/Component.h"

namespace VORN {
class Mesh;
class MeshRenderer;
} // namespace VORN

namespace VORN::Tarnox {

/// Steps through meshes from a random start, and tells its shader how far each step has come.
class InterpolatedMeshAnimation final : public Component {
private:
    VORN_REFLECTED;

    void Start() override;
    void Update() override;

    std::vector<Shared<Mesh>> _frames;
    std::vector<float> _secondsPerFrame; ///< One for each frame.
    Ref<MeshRenderer> _renderer;
    float _currentTime = 0;
    size_t _currentFrame = 0;
};

} // namespace VORN::Tarnox
