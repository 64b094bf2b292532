#pragma once

#include "engine/animation/Tween.h"
#include "runner/world/entities/TarnoxEntity.h"

namespace VORN {
class Material;
}

namespace VORN::Tarnox {

/// On a moving train's looks: gives it materials of its own, so that the shader can move it alone.
class TrainMaterialHelper final : public Component {
public:
    /// Along z.
    void Displace(float position);
    /// The copy of the material with that instance id; null when the train does not use it.
    Shared<Material> GetCachedMaterial(int id) const;

private:
    void OnCreate() override { CacheMaterials(); }
    void CacheMaterials();

    std::vector<std::pair<int, Shared<Material>>> _materialCache;
};

} // namespace VORN::Tarnox
