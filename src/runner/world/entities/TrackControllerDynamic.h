#pragma once

#include "runner/world/entities/ThemedTrack.h"
#include "runner/world/entities/ThemedTrackConfiguration.h"
#include "runner/world/entities/TrackController.h"
#include "runner/world/themes/ThemedAssetType.h"

#include <array>

namespace VORN::Tarnox {

class ChunkAssetPlacer;

/// Gives each lane the look that suits the scenery and the neighbouring pieces.
class TrackControllerDynamic final : public TrackController {
public:
    static TrackType GetTrackType(bool hasShadow, bool previousHasShadow, bool nextHasShadow, bool showTracks);

    bool IsDoneInitializing() const;
    bool ShowTracks(Ref<ThemedAssetType> assetType) const { return assetType == _trackedAssetType; }
    void Refresh(bool previousHasShadow, bool nextHasShadow) override;

private:
    VORN_REFLECTED;

    void OnCreate() override;
    void OnDisable() override { _tracks = {}; }
    std::array<Ref<ChunkAssetPlacer>, 3> Lanes() const { return {_leftLane, _middleLane, _rightLane}; }

    Ref<ChunkAssetPlacer> _leftLane;
    Ref<ChunkAssetPlacer> _middleLane;
    Ref<ChunkAssetPlacer> _rightLane;
    Ref<ThemedAssetType> _trackedAssetType; ///< A lane of another type is paved.
    std::array<Ref<ThemedTrack>, 3> _tracks;
};

} // namespace VORN::Tarnox
