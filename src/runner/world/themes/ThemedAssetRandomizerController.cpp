/*
 * Gathers and initializes the randomizers below its object once, then applies them whenever the
 * `ThemedAsset` beside it announces that it was placed.
 */
#include "runner/world/themes/ThemedAssetRandomizerController.h"

#include "core/Reflect.h"
#include "foundation/random/EngineRandomGen.h"
#include "runner/world/chunks/ChunkRandomizer.h"
#include "runner/world/themes/ThemedAsset.h"

namespace VORN::Tarnox {

void ThemedAssetRandomizerController::OnCreate() {
    _randomizers = GetComponentsInChildren<ChunkRandomizer>(true);
    // The object must carry a `ThemedAsset` too, as the result is used unchecked.
    GetComponent<ThemedAsset>()->OnAssetSpawned.Add(this, &ThemedAssetRandomizerController::Randomize);
    for (const Ref<ChunkRandomizer>& randomizer : _randomizers) {
        randomizer->Initialize();
    }
}

void ThemedAssetRandomizerController::Randomize() {
    for (const Ref<ChunkRandomizer>& randomizer : _randomizers) {
        randomizer->ApplyRandomizer(EngineRandomGen::DefaultRandom());
    }
}

VORN_REFLECT(ThemedAssetRandomizerController, Component) {}

} // namespace VORN::Tarnox
