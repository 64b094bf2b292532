#pragma once

#include "runner/world/chunks/BoundarySlotAssetType.h"

namespace VORN::Tarnox {

class ThemedAsset;

/// How the track looks beside a kind of scenery.
struct BoundaryTrackInfo {
    static const BoundaryTrackInfo Default;

    Ref<BoundarySlotAssetType> BoundaryType;
    bool SpawnTracks = true;
    bool ShowShadows = false;
};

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

/// What a city does where its kinds of scenery meet the track and each other.
class BoundaryConfig final : public DataAsset {
public:
    /// Both give the default for a type that is not listed.
    const BoundaryTrackInfo& GetTrackInfo(Ref<BoundarySlotAssetType> assetType) const;
    const BoundaryTransitionInfo& GetTransitionInfo(Ref<BoundarySlotAssetType> assetType,
                                                    TransitionType transition) const;

    std::vector<BoundaryTrackInfo> TrackInfos;
    std::vector<BoundaryTransitionInfo> TransitionInfo;
};

} // namespace VORN::Tarnox
