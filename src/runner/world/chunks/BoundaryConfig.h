#pragma once

#include "runner/world/chunks/BoundarySlotAssetType.h"
#include "runner/world/chunks/BoundaryTrackInfo.h"
#include "runner/world/chunks/BoundaryTransitionInfo.h"

namespace VORN::Tarnox {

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
