#pragma once

#include "foundation/common/ToggleValue.h"

namespace VORN {
class Material;
class Mesh;
} // namespace VORN

namespace VORN::Tarnox {

using ToggleMesh = ToggleValue<Shared<Mesh>>;

/// What an outfit looks like.
struct CharacterOutfitVisuals {
    /// Whatever `overrides` sets, over `baseVisuals`.
    static CharacterOutfitVisuals GetOverriddenVisuals(const CharacterOutfitVisuals& baseVisuals,
                                                       const CharacterOutfitVisuals& overrides);

    Shared<VORN::Material> Material;
    Shared<Mesh> HeadMesh;
    Shared<Mesh> MainMesh;
    ToggleMesh ExtraMesh;
};

} // namespace VORN::Tarnox
