/*
 * Ties a chunk's tracks, entities and boundary scenery to its theme and to the chunks beside it.
 * OnCreate gathers the parts and subscribes the handlers; each use then goes through Prepare,
 * Spawn and Despawn. Tracks depend on their neighbours across the seams, so the last one is
 * refreshed when a next chunk is assigned or prepared, and the whole row once graphics have
 * spawned. Left boundaries are followed as they spawn, and LastBoundaryType carries the latest
 * type on to the next chunk, so that a change at a seam gets its transition too.
 */
#include "runner/world/chunks/TarnoxChunk.h"

#include "core/EngineLog.h"
#include "core/Reflect.h"
#include "foundation/random/VornRandom.h"
#include "runner/world/WorldConstants.h"
#include "runner/world/chunks/ChunkBlockRenderer.h"
#include "runner/world/entities/ChunkTrackHandler.h"
#include "runner/world/entities/TarnoxEntity.h"
#include "runner/world/entities/TrackController.h"
#include "runner/world/route/SectionConfig.h"
#include "runner/world/themes/ThemeConfig.h"

#include <algorithm>

namespace VORN::Tarnox {

namespace {

using SideType = ChunkBoundarySlot::SideType;

} // namespace

// Orders by falling z: a chunk at 30 compares as -1 against one at 10 and so sorts before it.
int TarnoxChunk::CompareTo(const TarnoxChunk& other) const {
    const float z = GetTransform().LocalPosition().z;
    const float otherZ = other.GetTransform().LocalPosition().z;
    return otherZ < z ? -1 : (z < otherZ ? 1 : 0);
}

void TarnoxChunk::OnCreate() {
    Chunk::OnCreate();
    Entities = GetComponentsInChildren<TarnoxEntity>(true);
    ChunkBlockRenderer()->BoundarySpawned.Add(this, &TarnoxChunk::HandleBoundarySpawned);
    if (Tracks.empty()) {
        EngineLog::Warning("There are no tracks defined in " + Name() +
                           ". Computing in runtime (We don't want this!!)");
        ComputeTracks();
    }
    if (!_trackHandler) {
        EngineLog::Warning("Track handler is null for chunk " + Name());
    }
    // The last track's next neighbour belongs to the chunk that has just been assigned.
    NextChunkAssigned.Add(this, &TarnoxChunk::RefreshFinalTrack);
    OnGraphicsSpawned.Add(this, &TarnoxChunk::HandleOnGraphicsSpawned);
}

// Sorts the tracks by depth and closes them up end to end. The first stays put; if it is at 0 and
// 10 deep, the second goes to 10. Later ones also lose any x and y offset.
void TarnoxChunk::ComputeTracks() {
    Tracks = GetComponentsInChildren<TrackController>(true);
    std::ranges::stable_sort(Tracks, {}, &TrackController::Position);
    for (size_t i = 1; i < Tracks.size(); ++i) {
        Tracks[i]->GetTransform().SetLocalPosition({0, 0, Tracks[i - 1]->Position() + Tracks[i - 1]->Depth()});
    }
}

void TarnoxChunk::Prepare(VornRandom& random, Ref<Tarnox::ThemeConfig> themeConfig, Ref<SectionConfig> owningSection) {
    // Cleared so that the first left boundary of this use looks to the previous chunk, not to this
    // chunk's last use.
    LastBoundaryType = nullptr;
    GraphicsSpawned = false;
    // Must be stored before the loop below, because GetBoundaryInfoAt reads it.
    ThemeConfig = themeConfig;
    OwningSection = owningSection;
    for (const Ref<TrackController>& track : Tracks) {
        const BoundaryTrackInfo& info = GetBoundaryInfoAt(track->Position());
        track->Prepare(info.SpawnTracks, info.ShowShadows);
    }
    if (const auto previous = Previous.As<TarnoxChunk>()) {
        // The previous chunk's last track borders on this chunk's first, which has just been
        // prepared anew.
        previous->RefreshFinalTrack();
    }
    Prepare(random);
}

void TarnoxChunk::Spawn() {
    Chunk::Spawn();
    for (const Ref<TarnoxEntity>& entity : Entities) {
        // Entities that are switched off for this use, by themselves or through a parent, are
        // passed over.
        if (entity->Owner().ActiveInHierarchy()) {
            entity->Spawn();
        }
    }
}

void TarnoxChunk::Despawn() {
    Chunk::Despawn();
    // Covers inactive entities too, unlike Spawn, as what is active may have changed in between.
    for (const Ref<TarnoxEntity>& entity : Entities) {
        entity->Despawn();
    }
    // Off first, so that the entities that come back for the next use do not wake in passing.
    Owner().SetActive(false);
    for (const Ref<TarnoxEntity>& entity : Entities) {
        entity->Enable();
    }
}

void TarnoxChunk::RefreshTracks() {
    _trackHandler->Refresh(GetPreviousTrackController(0), GetNextTrackController(Tracks.size() - 1));
}

void TarnoxChunk::RefreshFinalTrack() {
    _trackHandler->RefreshLast(GetPreviousTrackController(0), GetNextTrackController(Tracks.size() - 1));
}

// At the first track this crosses into the previous chunk and takes its last track; null if there
// is no such chunk or it has no tracks.
Ref<TrackController> TarnoxChunk::GetPreviousTrackController(size_t index) const {
    if (index > 0) {
        return Tracks.at(index - 1);
    }
    const auto previous = Previous.As<TarnoxChunk>();
    return previous && !previous->Tracks.empty() ? previous->Tracks.back() : nullptr;
}

Ref<TrackController> TarnoxChunk::GetNextTrackController(size_t index) const {
    // Callers pass Tracks.size() - 1. With no tracks that wraps round, and adding 1 gives 0, so
    // the test fails and the next chunk is asked.
    if (index + 1 < Tracks.size()) {
        return Tracks[index + 1];
    }
    const auto next = Next().As<TarnoxChunk>();
    return next && !next->Tracks.empty() ? next->Tracks.front() : nullptr;
}

// Finds the track settings for the left boundary at a depth within the chunk, both ends included.
// Default stands in when the depth is outside, the theme has no boundaries or no left streak has
// begun.
const BoundaryTrackInfo& TarnoxChunk::GetBoundaryInfoAt(float depth) const {
    if (depth < 0 || depth > Depth() || !ThemeConfig || !ThemeConfig->Boundaries) {
        return BoundaryTrackInfo::Default;
    }
    const int cell = FloorToInt(depth / WorldConstants::CellDepth);
    const std::vector<BoundarySlotStreak>& streaks = Info().BoundaryStreaks;
    // Searching from the back finds the latest streak begun, provided that they are listed by
    // rising start. With left streaks at cells 0 and 4, cell 5 takes the second and cell 3 the
    // first.
    const auto streak = std::find_if(streaks.rbegin(), streaks.rend(), [&](const BoundarySlotStreak& candidate) {
        return candidate.Side == SideType::Left && candidate.StartOffset.z <= cell;
    });
    if (streak == streaks.rend()) {
        return BoundaryTrackInfo::Default;
    }
    // A streak without its own constraint takes the left one set for the whole chunk.
    return ThemeConfig->Boundaries->GetTrackInfo(streak->Constraint ? streak->Constraint
                                                                    : ChunkBlockRenderer()->Constraints.Left);
}

void TarnoxChunk::HandleOnGraphicsSpawned() {
    GraphicsSpawned = true;
    RefreshTracks();
}

// Transitions follow the left side only, so right boundaries leave LastBoundaryType as it was.
void TarnoxChunk::HandleBoundarySpawned(Ref<BoundarySlotAssetType> boundaryType, Vec3 position) {
    if (boundaryType->Side == SideType::Right) {
        return;
    }
    // At the first left boundary of a use, the type that the previous chunk ended with counts as
    // the one before.
    if (const auto previous = Previous.As<TarnoxChunk>(); previous && !LastBoundaryType) {
        LastBoundaryType = previous->LastBoundaryType;
    }
    if (boundaryType != LastBoundaryType && ThemeConfig && ThemeConfig->Boundaries) {
        const BoundaryConfig& boundaries = *ThemeConfig->Boundaries;
        // Going from A to B asks for B's entering piece with A as neighbour, then A's exiting
        // piece with B. Both may be placed, at the same position.
        PlaceTransition(boundaries.GetTransitionInfo(boundaryType, TransitionType::Entering), LastBoundaryType,
                        position);
        PlaceTransition(boundaries.GetTransitionInfo(LastBoundaryType, TransitionType::Exiting), boundaryType,
                        position);
    }
    // Comes last, since both transitions need the old type. It is kept up even without a theme.
    LastBoundaryType = boundaryType;
}

void TarnoxChunk::PlaceTransition(const BoundaryTransitionInfo& info, Ref<BoundarySlotAssetType> neighbour,
                                  Vec3 position) {
    // Exceptions are neighbours beside which the piece is left out; this is settled before the
    // draw, so no random number is used.
    if (!info.AssetType || std::ranges::count(info.Exceptions, neighbour) > 0) {
        return;
    }
    if (Random->Range(0.0f, 1.0f) < info.Probability) {
        ChunkBlockRenderer()->SpawnAsset(info.AssetType, position, GetTransform());
    }
}

VORN_REFLECT(TarnoxChunk, Chunk) {
    FIELDS(Tracks, _trackHandler);
}

} // namespace VORN::Tarnox
