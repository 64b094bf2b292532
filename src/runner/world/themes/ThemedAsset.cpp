/*
 * Places a themed asset under a parent, announces it, and varies it with randomizers from the
 * caller's random generator.
 */
#include "runner/world/themes/ThemedAsset.h"

#include "core/Reflect.h"
#include "foundation/random/VornRandom.h"
#include "runner/world/chunks/ChunkRandomizer.h"

namespace VORN::Tarnox {

void ThemedAsset::PlaceAssetAtParent(Transform& parent, Vec3 localPosition) {
    GetTransform().SetParent(&parent, false);
    GetTransform().SetLocal(localPosition, {}, Vec3(1));
    OnAssetSpawned.Raise();
}

void ThemedAsset::ApplyRandomizers(VornRandom& random) {
    // Searched for on the first call only, inactive children presumably included by the flag;
    // randomizers added later are not found.
    if (!_nestedRandomizers) {
        _nestedRandomizers = GetComponentsInChildren<ChunkRandomizer>(true);
    }
    for (const Ref<ChunkRandomizer>& randomizer : *_nestedRandomizers) {
        randomizer->Initialize();
        randomizer->ApplyRandomizer(random);
    }
}

VORN_REFLECT(ThemedAsset, Component) {}

} // namespace VORN::Tarnox
