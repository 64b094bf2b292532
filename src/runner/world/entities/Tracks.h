#pragma once

#include "runner/world/entities/TarnoxEntity.h"
#include "runner/world/themes/Theme.h"

#include <array>

namespace VORN {
class Material;
class Mesh;
class MeshRenderer;
} // namespace VORN

namespace VORN::Tarnox {

class ChunkAssetPlacer;

enum class TrackType {
    Invisible,
    TrackNormal,
    TrackShadow,
    TrackShadowStart,
    TrackShadowEnd,
    TrackShadowStartEnd,
    GroundNormal,
    GroundShadow,
    GroundShadowStart,
    GroundShadowEnd,
    GroundShadowStartEnd
};

struct ThemedTrackConfiguration {
    Tarnox::TrackType TrackType = Tarnox::TrackType::Invisible;
    Shared<Mesh> MeshLOD0;
    Shared<Mesh> MeshLOD1; ///< For the far renderer; may be null.
    std::vector<Shared<Material>> Materials;
};

/// One lane of a piece of track, with all of its looks.
class ThemedTrack final : public ThemedAsset {
public:
    void SetType(TrackType trackType);
    /// Null when it has no such look.
    const ThemedTrackConfiguration* GetConfig(TrackType trackType) const;

private:
    VORN_REFLECTED;

    std::vector<ThemedTrackConfiguration> _configurations;
    Ref<MeshRenderer> _meshRendererLOD0;
    Ref<MeshRenderer> _meshRendererLOD1; ///< May be null.
};

/// A length of the three lanes' floor. A revive never switches it off.
class TrackController : public TarnoxEntity {
public:
    float Depth() const;
    /// Its z in the chunk.
    float Position() const { return GetTransform().LocalPosition().z; }

    void Enable() override {}
    void Disable() override {}
    virtual void Prepare(bool hasTracks, bool hasShadow);
    virtual void Refresh(bool previousHasShadow, bool nextHasShadow) {}

    bool HasTracks = false;
    bool HasShadow = false;

private:
    VORN_REFLECTED;

    int _cellDepth = 16;
};

/// Ignores the scenery beside it.
class TrackControllerStatic final : public TrackController {
public:
    void Prepare(bool, bool) override { TrackController::Prepare(_hasTracks, _hasShadow); }

private:
    VORN_REFLECTED;

    bool _hasTracks = true;
    bool _hasShadow = false;
};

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

/// Tells each of a chunk's tracks about its neighbours. `previous` and `next` are those of other chunks, or null.
class ChunkTrackHandler final : public Component {
public:
    void Refresh(const TrackController* previous, const TrackController* next);
    void RefreshLast(const TrackController* previous, const TrackController* next);
    void RefreshAtIndex(const TrackController* previous, const TrackController* next, size_t index);

private:
    VORN_REFLECTED;
    friend class ChunkPlan;

    bool PreviousHasShadow(size_t index, const TrackController* previous) const;
    bool NextHasShadow(size_t index, const TrackController* next) const;

    std::vector<Ref<TrackController>> _trackControllers;
};

} // namespace VORN::Tarnox
