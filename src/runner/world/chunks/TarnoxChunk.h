#pragma once

#include "runner/world/chunks/BoundaryConfig.h"
#include "runner/world/chunks/BoundarySlotAssetType.h"
#include "runner/world/chunks/BoundaryTrackInfo.h"
#include "runner/world/chunks/BoundaryTransitionInfo.h"
#include "runner/world/chunks/Chunk.h"

namespace VORN {
class VornRandom;
}

namespace VORN::Tarnox {

class ChunkTrackHandler;
class SectionConfig;
class TarnoxEntity;
class ThemeConfig;
class TrackController;

/// A chunk with tracks and entities, and with the pieces that stand where its scenery changes.
class TarnoxChunk final : public Chunk {
public:
    using Chunk::Prepare;
    void Prepare(VornRandom& random, Ref<Tarnox::ThemeConfig> themeConfig, Ref<SectionConfig> owningSection);
    void Spawn() override;
    void Despawn() override;

    /// Matches the tracks' shadows to those of their neighbours.
    void RefreshTracks();
    void RefreshFinalTrack();
    /// Both reach into the neighbouring chunks; null at the ends of the route.
    Ref<TrackController> GetPreviousTrackController(size_t index) const;
    Ref<TrackController> GetNextTrackController(size_t index) const;
    const BoundaryTrackInfo& GetBoundaryInfoAt(float depth) const;
    /// Negative when this chunk lies further ahead than `other`, so that sorting puts the nearest last.
    int CompareTo(const TarnoxChunk& other) const;

    std::vector<Ref<TrackController>> Tracks; ///< In ascending z.
    std::vector<Ref<TarnoxEntity>> Entities;
    Ref<Tarnox::ThemeConfig> ThemeConfig;
    Ref<SectionConfig> OwningSection;
    Ref<BoundarySlotAssetType> LastBoundaryType; ///< Of the left side.
    bool GraphicsSpawned = false;

private:
    VORN_REFLECTED;

    void OnCreate() override;
    void ComputeTracks();
    void HandleOnGraphicsSpawned();
    void HandleBoundarySpawned(Ref<BoundarySlotAssetType> boundaryType, Vec3 position);
    void PlaceTransition(const BoundaryTransitionInfo& info, Ref<BoundarySlotAssetType> neighbour, Vec3 position);

    Ref<ChunkTrackHandler> _trackHandler;
};

} // namespace VORN::Tarnox
