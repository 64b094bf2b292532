#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/EngineEvent.h"

namespace VORN {
class Material;
class Mesh;
class MeshRenderer;
} // namespace VORN

namespace VORN::Tarnox {

/// Shows meshes one after another, at a pace that is drawn each time it is enabled.
class MeshAnimation final : public Component {
public:
    static constexpr float MIN_DURATION = 0.01f;

private:
    VORN_REFLECTED;

    void OnEnable() override;
    void OnDisable() override { StopAllRoutines(); }
    Routine Animate(size_t index, float wait);

    Ref<MeshRenderer> _renderer;
    std::vector<Shared<Mesh>> _meshes;
    std::vector<Shared<Material>> _materials; ///< None, or one for each mesh.
    float _durationMin = MIN_DURATION;        ///< Seconds for all the meshes.
    float _durationMax = MIN_DURATION;
    float _startDelay = 0;
    bool _looping = true;
    bool _randomStart = true;
    EngineEvent<> _onEnded;
};

} // namespace VORN::Tarnox
