#pragma once

#include "runner/world/effects/MeshSequence.h"

namespace VORN {
class Mesh;
}

namespace VORN::Tarnox {

/// Blends from mesh to mesh. All must have the same vertices in the same order.
class MeshMorpher final : public MeshSequence {
public:
    /// 1.5 is halfway between the second target and the third.
    void SetMorph(float t);
    void Reset();
    /// Meshes with the same vertices in the same order.
    const std::vector<Shared<Mesh>>& MorphTargets() const { return _morphTargets; }

private:
    VORN_REFLECTED;

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    std::vector<Shared<Mesh>> _morphTargets;
    Shared<Mesh> _mesh;
};

} // namespace VORN::Tarnox
