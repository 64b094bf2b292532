#pragma once

#include "engine/scene/Component.h"

namespace VORN {
class Material;
class MeshRenderer;
} // namespace VORN

namespace VORN::Tarnox {

/// When it starts, merges the renderers that have its material, and no other, into one of its own.
class MeshCombineGroup final : public Component {
public:
    static constexpr int MaxVertices = 65000;

private:
    VORN_REFLECTED;

    void Start() override;

    Shared<Material> _material;
    std::vector<Ref<MeshRenderer>> _renderers; ///< By default, all below it.
};

} // namespace VORN::Tarnox
