/*
 * Layers one outfit's look over another, part by part, and gives a new value without changing
 * either input.
 */
#include "meta/crew/model/CharacterOutfitVisuals.h"

#include "engine/render/Material.h"
#include "meta/crew/model/BlendShapeListener.h"

namespace VORN::Tarnox {

CharacterOutfitVisuals CharacterOutfitVisuals::GetOverriddenVisuals(const CharacterOutfitVisuals& baseVisuals,
                                                                    const CharacterOutfitVisuals& overrides) {
    // A null material, head or main mesh means "keep the base", so an override cannot remove
    // those. The extra mesh goes by its toggle instead: On with a null mesh replaces the base's
    // mesh with nothing, and ApplyVisuals then switches that object off.
    return {.Material = overrides.Material ? overrides.Material : baseVisuals.Material,
            .HeadMesh = overrides.HeadMesh ? overrides.HeadMesh : baseVisuals.HeadMesh,
            .MainMesh = overrides.MainMesh ? overrides.MainMesh : baseVisuals.MainMesh,
            .ExtraMesh = overrides.ExtraMesh.On ? overrides.ExtraMesh : baseVisuals.ExtraMesh};
}

VORN_REFLECT(CharacterOutfitVisuals) {
    FIELDS(Material, HeadMesh, MainMesh, ExtraMesh);
}

} // namespace VORN::Tarnox
