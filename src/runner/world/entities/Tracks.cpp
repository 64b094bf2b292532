/*
 * Decides how the floor of a chunk looks, lane by lane. ChunkTrackHandler tells each piece whether
 * the pieces before and after it have a shadow, taking those beyond the chunk's ends from the
 * pointers it is given. A dynamic piece turns this and its own flags into a track type for each
 * lane, and ThemedTrack puts the meshes and materials of that type on its renderers. Prepare has
 * to run on the pieces before Refresh, because a refresh depends on the neighbours' HasShadow too.
 */
#include "runner/world/entities/Tracks.h"

#include "core/EngineLog.h"
#include "core/Reflect.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "runner/world/WorldConstants.h"
#include "runner/world/chunks/Chunk.h"

#include <algorithm>

namespace VORN::Tarnox {

void ThemedTrack::SetType(TrackType trackType) {
    Owner().SetActive(trackType != TrackType::Invisible);
    if (trackType == TrackType::Invisible) {
        return;
    }
    const ThemedTrackConfiguration* config = GetConfig(trackType);
    if (!config) {
        return EngineLog::Error(fmt::format("No track config found for {}", EnumName(trackType)));
    }
    _meshRendererLOD0->Materials = config->Materials;
    _meshRendererLOD0->SharedMesh = config->MeshLOD0;
    if (_meshRendererLOD1) {
        _meshRendererLOD1->Materials = config->Materials;
        _meshRendererLOD1->SharedMesh = config->MeshLOD1 ? config->MeshLOD1 : config->MeshLOD0;
    }
}

const ThemedTrackConfiguration* ThemedTrack::GetConfig(TrackType trackType) const {
    // The first entry wins if a type is listed twice. The result points into the vector, so it
    // lasts only as long as the vector is unchanged.
    const auto found = std::ranges::find(_configurations, trackType, &ThemedTrackConfiguration::TrackType);
    return found != _configurations.end() ? &*found : nullptr;
}

float TrackController::Depth() const {
    return static_cast<float>(_cellDepth) * WorldConstants::CellDepth;
}

void TrackController::Prepare(bool hasTracks, bool hasShadow) {
    HasTracks = hasTracks;
    HasShadow = hasShadow;
}

TrackType TrackControllerDynamic::GetTrackType(bool hasShadow, bool previousHasShadow, bool nextHasShadow,
                                               bool showTracks) {
    using enum TrackType;
    if (!hasShadow) {
        return showTracks ? TrackNormal : GroundNormal;
    }
    // Both sides are tested first, or a piece in the middle of a shadow would match the next test
    // and get a start.
    if (previousHasShadow && nextHasShadow) {
        return showTracks ? TrackShadow : GroundShadow;
    }
    if (nextHasShadow) {
        return showTracks ? TrackShadowStart : GroundShadowStart;
    }
    if (previousHasShadow) {
        return showTracks ? TrackShadowEnd : GroundShadowEnd;
    }
    return showTracks ? TrackShadowStartEnd : GroundShadowStartEnd;
}

bool TrackControllerDynamic::IsDoneInitializing() const {
    // The predicate is true for an empty reference, so one missing lane is enough to return false.
    return std::ranges::none_of(_tracks, std::logical_not());
}

void TrackControllerDynamic::Refresh(bool previousHasShadow, bool nextHasShadow) {
    if (!IsDoneInitializing()) {
        return;
    }
    for (size_t lane = 0; lane < _tracks.size(); ++lane) {
        const bool showTracks = ShowTracks(Lanes()[lane]->AssetType);
        // Without tracks the lanes are hidden, whatever their shadow or asset type.
        _tracks[lane]->SetType(HasTracks ? GetTrackType(HasShadow, previousHasShadow, nextHasShadow, showTracks)
                                         : TrackType::Invisible);
    }
}

void TrackControllerDynamic::OnCreate() {
    for (size_t lane = 0; lane < _tracks.size(); ++lane) {
        Lanes()[lane]->OnAssetSpawned.Add(this, [this, lane] {
            _tracks[lane] = Lanes()[lane]->GetComponentInChildren<ThemedTrack>();
            if (!_tracks[lane]) {
                EngineLog::Warning(fmt::format("Themed track is null for chunk {} at frame {}",
                                               GetTransform().Root().Name(), Time::FrameCount()));
            }
        });
    }
}

void ChunkTrackHandler::Refresh(const TrackController* previous, const TrackController* next) {
    // For shadows yes, yes, no and null at both ends, the pieces are told (no, yes), (yes, no) and
    // (yes, no). Dynamic pieces then show a start, an end and a plain look.
    for (size_t index = 0; index < _trackControllers.size(); ++index) {
        RefreshAtIndex(previous, next, index);
    }
}

void ChunkTrackHandler::RefreshLast(const TrackController* previous, const TrackController* next) {
    // In an empty list the size minus one would wrap to a huge index.
    if (!_trackControllers.empty()) {
        RefreshAtIndex(previous, next, _trackControllers.size() - 1);
    }
}

void ChunkTrackHandler::RefreshAtIndex(const TrackController* previous, const TrackController* next, size_t index) {
    // An index beyond the pieces makes the vector throw.
    _trackControllers.at(index)->Refresh(PreviousHasShadow(index, previous), NextHasShadow(index, next));
}

bool ChunkTrackHandler::PreviousHasShadow(size_t index, const TrackController* previous) const {
    // Only the first piece looks at the other chunk, and null there counts as no shadow.
    return index > 0 ? _trackControllers[index - 1]->HasShadow : previous && previous->HasShadow;
}

bool ChunkTrackHandler::NextHasShadow(size_t index, const TrackController* next) const {
    return index + 1 < _trackControllers.size() ? _trackControllers[index + 1]->HasShadow : next && next->HasShadow;
}

VORN_ENUM(TrackType, Invisible, TrackNormal, TrackShadow, TrackShadowStart, TrackShadowEnd, TrackShadowStartEnd,
          GroundNormal, GroundShadow, GroundShadowStart, GroundShadowEnd, GroundShadowStartEnd);
VORN_REFLECT(ThemedTrackConfiguration) {
    FIELDS(TrackType, MeshLOD0, Materials, MeshLOD1);
}
VORN_REFLECT(ThemedTrack, ThemedAsset) {
    FIELDS(_configurations, _meshRendererLOD0, _meshRendererLOD1);
}
VORN_REFLECT(TrackController, TarnoxEntity) {
    FIELD(_cellDepth);
}
VORN_REFLECT(TrackControllerStatic, TrackController) {
    FIELDS(_hasTracks, _hasShadow);
}
VORN_REFLECT(TrackControllerDynamic, TrackController) {
    FIELDS(_leftLane, _middleLane, _rightLane, _trackedAssetType);
}
VORN_REFLECT(ChunkTrackHandler, Component) {
    FIELD(_trackControllers);
}

} // namespace VORN::Tarnox
