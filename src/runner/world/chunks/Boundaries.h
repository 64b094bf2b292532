#pragma once

#include "engine/scene/Component.h"
#include "foundation/math/Vector3i.h"
#include "runner/world/themes/ThemedAssetType.h"

namespace VORN::Tarnox {

class BoundarySlotAssetType;
class ThemedAsset;

/// Four cells of depth along one side of a chunk, where scenery stands.
struct ChunkBoundarySlot {
    enum class SideType { Left, Right };

    SideType Side = SideType::Left;
    Vector3i Offset;                       ///< Cells from the chunk's origin.
    Ref<BoundarySlotAssetType> Constraint; ///< Null leaves the choice to the section and the city.

    bool operator==(const ChunkBoundarySlot&) const = default;
};

/// Slots in a row that are filled together.
struct BoundarySlotStreak {
    ChunkBoundarySlot::SideType Side = ChunkBoundarySlot::SideType::Left;
    Vector3i StartOffset;
    Ref<BoundarySlotAssetType> Constraint;
    int Length = 0; ///< In slots.

    bool operator==(const BoundarySlotStreak&) const = default;
};

/// Groups slots, given in ascending z, into streaks; those of the left side come first.
std::vector<BoundarySlotStreak> ComputeBoundaryStreaks(std::span<const ChunkBoundarySlot> slots);

/// A kind of scenery for one side of the track.
class BoundarySlotAssetType final : public ThemedAssetType {
public:
    int CellDepth = 8; ///< A multiple of 4.
    ChunkBoundarySlot::SideType Side = ChunkBoundarySlot::SideType::Left;
};

/// On a scenery template: how soon and how often it may be picked for a slot that has no constraint.
class BoundaryAssetConfig final : public Component {
public:
    int FirstSpawn = 0;
    int FirstSpawnJitter = 0;
    int SpawnCooldown = 0;
    int SpawnCooldownJitter = 0;
};

/// The scenery that a stretch of route must have. A null side is free.
struct ConstraintPair {
    Ref<BoundarySlotAssetType> Left;
    Ref<BoundarySlotAssetType> Right;

    Ref<BoundarySlotAssetType> GetConstraint(ChunkBoundarySlot::SideType side) const {
        return side == ChunkBoundarySlot::SideType::Right ? Right : Left;
    }
    std::string ToString() const;
};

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
