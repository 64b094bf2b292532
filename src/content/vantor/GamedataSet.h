/*
 * Joins a manifest to the identifier it belongs to, so that both travel together.
 */
#pragma once

#include "content/vantor/GamedataIdentifier.h"
#include "content/vantor/GamedataManifest.h"

namespace VORN::Vantor {

struct GamedataSet {
    GamedataIdentifier Identifier; ///< Resolved.
    GamedataManifest Manifest;
};

} // namespace VORN::Vantor
