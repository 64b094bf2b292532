/*
 * Holds one parsed manifest, with its objects in an ordered map under string keys.
 */
#pragma once

#include "content/vantor/GamedataManifestObject.h"
#include "core/OrderedMap.h"

namespace VORN::Vantor {

struct GamedataManifest {
    // An empty object list still passes.
    bool IsValid() const { return !Game.empty() && !Version.empty(); }
    // Gives a reference into this manifest, so it must not outlive it.
    const std::string& Variant() const { return StatedVariant.empty() ? StatedExperiment : StatedVariant; }

    std::string Game;
    std::string Spec;
    std::string Version;
    std::string StatedVariant;
    std::string StatedExperiment;
    OrderedMap<std::string, GamedataManifestObject> Objects;
};

} // namespace VORN::Vantor
