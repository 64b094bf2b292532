#pragma once

#include "runner/world/chunks/BoundarySlotAssetType.h"

namespace VORN::Tarnox {

/// How the track looks beside a kind of scenery.
struct BoundaryTrackInfo {
    static const BoundaryTrackInfo Default;

    Ref<BoundarySlotAssetType> BoundaryType;
    bool SpawnTracks = true;
    bool ShowShadows = false;
};

} // namespace VORN::Tarnox
