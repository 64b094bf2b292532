/*
 * Chooses a look for each of three lanes from the piece's own flags, its neighbours' shadows and
 * the lane's asset type. The tracks arrive one by one as the lanes' placers spawn their assets,
 * and Refresh does nothing until all three are there.
 */
#include "runner/world/entities/TrackControllerDynamic.h"

#include "core/EngineLog.h"
#include "core/Reflect.h"
#include "runner/world/chunks/Chunk.h"

#include <algorithm>

namespace VORN::Tarnox {

TrackType TrackControllerDynamic::GetTrackType(bool hasShadow, bool previousHasShadow, bool nextHasShadow,
                                               bool showTracks) {
    using enum TrackType;
    // Without a shadow of its own the piece ignores its neighbours'.
    if (!hasShadow) {
        return showTracks ? TrackNormal : GroundNormal;
    }
    if (previousHasShadow && nextHasShadow) {
        return showTracks ? TrackShadow : GroundShadow;
    }
    // A shadow that only the next piece shares begins here; with tracks shown, that gives
    // TrackShadowStart.
    if (nextHasShadow) {
        return showTracks ? TrackShadowStart : GroundShadowStart;
    }
    if (previousHasShadow) {
        return showTracks ? TrackShadowEnd : GroundShadowEnd;
    }
    return showTracks ? TrackShadowStartEnd : GroundShadowStartEnd;
}

bool TrackControllerDynamic::IsDoneInitializing() const {
    // OnDisable empties the references, so a piece that is used again waits for its assets anew.
    return std::ranges::none_of(_tracks, std::logical_not());
}

void TrackControllerDynamic::Refresh(bool previousHasShadow, bool nextHasShadow) {
    if (!IsDoneInitializing()) {
        return;
    }
    for (size_t lane = 0; lane < _tracks.size(); ++lane) {
        const bool showTracks = ShowTracks(Lanes()[lane]->AssetType);
        _tracks[lane]->SetType(HasTracks ? GetTrackType(HasShadow, previousHasShadow, nextHasShadow, showTracks)
                                         : TrackType::Invisible);
    }
}

void TrackControllerDynamic::OnCreate() {
    for (size_t lane = 0; lane < _tracks.size(); ++lane) {
        Lanes()[lane]->OnAssetSpawned.Add(this, [this, lane] {
            _tracks[lane] = Lanes()[lane]->GetComponentInChildren<ThemedTrack>();
            // The lane then stays empty, which keeps Refresh from changing the other two as well.
            if (!_tracks[lane]) {
                EngineLog::Warning(fmt::format("Themed track is null for chunk {} at frame {}",
                                               GetTransform().Root().Name(), Time::FrameCount()));
            }
        });
    }
}

VORN_REFLECT(TrackControllerDynamic, TrackController) {
    FIELDS(_leftLane, _middleLane, _rightLane, _trackedAssetType);
}

} // namespace VORN::Tarnox
