/*
 * Pairs a boundary slot type with the themed asset for it; test Slot for null before use.
 */
#pragma once

#include "runner/world/chunks/BoundarySlotAssetType.h"
#include "runner/world/chunks/ChunkBoundarySlot.h"
#include "runner/world/themes/ThemedAsset.h"

namespace VORN::Tarnox {

struct BoundaryAssetResult {
    Ref<BoundarySlotAssetType> Slot; ///< Null when nothing fits.
    Ref<ThemedAsset> Template;
};

} // namespace VORN::Tarnox
