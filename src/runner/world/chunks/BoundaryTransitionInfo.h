#pragma once

#include "runner/world/chunks/BoundarySlotAssetType.h"

namespace VORN::Tarnox {

class ThemedAsset;

enum class TransitionType { Entering, Exiting };

/// A piece, such as a tunnel's mouth, that stands where a kind of scenery begins or ends.
struct BoundaryTransitionInfo {
    static const BoundaryTransitionInfo Default;

    Ref<BoundarySlotAssetType> BoundaryType;
    Ref<ThemedAsset> AssetType;
    TransitionType Transition = TransitionType::Entering;
    float Probability = 1;
    std::vector<Ref<BoundarySlotAssetType>> Exceptions; ///< Neighbours that need no such piece.
};

} // namespace VORN::Tarnox
