/*
 * Declares a sequence that shows one whole mesh at a time.
 */
#pragma once

#include "runner/world/effects/MeshSequence.h"

namespace VORN {
class Mesh;
}

namespace VORN::Tarnox {

/// Flips from mesh to mesh.
class MeshFlipBook final : public MeshSequence {
private:
    VORN_REFLECTED;

    void OnCreate() override;
    // Starts over at each enabling, whatever the wrap mode.
    void OnEnable() override { _animTime = 0; }
    void Update() override;

    std::vector<Shared<Mesh>> _meshes;
};

} // namespace VORN::Tarnox
