/*
 * Looks up how the track looks beside a kind of scenery, and which piece stands where that scenery
 * begins or ends, by a walk from the front of a list.
 */
#include "runner/world/chunks/BoundaryConfig.h"

#include "core/Reflect.h"
#include "runner/world/chunks/BoundaryTrackInfo.h"
#include "runner/world/chunks/BoundaryTransitionInfo.h"

#include <algorithm>

namespace VORN::Tarnox {

const BoundaryTrackInfo& BoundaryConfig::GetTrackInfo(Ref<BoundarySlotAssetType> assetType) const {
    const auto found = std::ranges::find(TrackInfos, assetType, &BoundaryTrackInfo::BoundaryType);
    // The reference points into `TrackInfos`, so it dies if that list is changed.
    return found != TrackInfos.end() ? *found : BoundaryTrackInfo::Default;
}

const BoundaryTransitionInfo& BoundaryConfig::GetTransitionInfo(Ref<BoundarySlotAssetType> assetType,
                                                                TransitionType transition) const {
    const auto found = std::ranges::find_if(TransitionInfo, [&](const BoundaryTransitionInfo& info) {
        // Type and transition must both match, and the first hit wins over later duplicates.
        return info.BoundaryType == assetType && info.Transition == transition;
    });
    return found != TransitionInfo.end() ? *found : BoundaryTransitionInfo::Default;
}
VORN_REFLECT(BoundaryConfig, DataAsset) {
    FIELDS(TrackInfos, TransitionInfo);
}

} // namespace VORN::Tarnox
