#pragma once

#include "engine/scene/Component.h"

namespace VORN {
class MeshRenderer;
}

namespace VORN::Tarnox {

/// Gives a mesh that its shader moves a box that culling can trust. This holds for all users of the mesh.
class MeshBoundsExpander final : public Component {
private:
    VORN_REFLECTED;

    void OnCreate() override;

    Ref<MeshRenderer> _renderer;
    Vec3 _finalCenter;
    Vec3 _finalSize;
};

} // namespace VORN::Tarnox
