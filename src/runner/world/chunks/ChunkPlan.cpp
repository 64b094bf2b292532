/*
 * Builds chunks from rows of text in which each character stands for a fixed depth of track.
 * `Read` turns the rows into a list of placements and fills in the chunk's exit, slots and
 * streaks. `LayOut` later instantiates those placements under a copy. The track is planned before
 * the pieces, as the middle row sets the length that everything else must fit.
 */
#include "runner/world/chunks/ChunkPlan.h"

#include "core/Reflect.h"
#include "engine/scene/FinishEachCopy.h"
#include "runner/world/WorldConstants.h"
#include "runner/world/chunks/BoundarySlotAssetType.h"
#include "runner/world/chunks/Chunk.h"
#include "runner/world/chunks/ChunkBoundarySlot.h"
#include "runner/world/chunks/ChunkInfo.h"
#include "runner/world/chunks/TarnoxChunk.h"
#include "runner/world/entities/ChunkTrackHandler.h"
#include "runner/world/entities/TrackController.h"

namespace VORN::Tarnox {

void ChunkPlan::Read(ChunkPlan& plan, const DataNode& node, DataReader& reader) {
    reader.ReadFields(node, TypeOf<ChunkPlan>(), &plan, {"left", "middle", "right", "across"});
    const DataNode* middle = node.Find("middle");
    if (!middle) {
        return; // A base for other chunks.
    }
    plan.PlanTrack(*middle, reader);
    for (const auto [key, lane] : {std::pair("left", -1), {"middle", 0}, {"right", 1}, {"across", 0}}) {
        if (const DataNode* row = node.Find(key)) {
            // A character's index gives its z, so rows of equal length cover the same stretch.
            if (row->Text.size() != middle->Text.size()) {
                reader.Fail(*row, "the rows differ in length");
            }
            plan.PlanRow(*row, lane, reader);
        }
    }
}

// Reads the placements from the plan and puts the objects under the copy. A base without rows
// returns before any chunk component is needed. Track pieces were planned in ascending z, so
// `Tracks` is in that order too.
void ChunkPlan::LayOut(const ChunkPlan& plan, ChunkPlan& copy) {
    if (plan._placements.empty()) {
        return;
    }
    TarnoxChunk& chunk = *copy.GetComponent<TarnoxChunk>();
    for (const Placement& placement : plan._placements) {
        const Ref<SceneObject> laid = copy.Lay(*placement.Piece, placement.Offset);
        if (placement.IsTrack) {
            chunk.Tracks.push_back(laid->GetComponent<TrackController>());
        }
    }
    copy.GetComponent<ChunkTrackHandler>()->_trackControllers = chunk.Tracks;
}

void ChunkPlan::PlanTrack(const DataNode& row, const DataReader& reader) {
    TarnoxChunk& chunk = *GetComponent<TarnoxChunk>();
    ChunkInfo& info = chunk._info;
    // Must come before the calls to `Depth`, which is worked out from this offset.
    info.ExitAnchorOffset.z = static_cast<int>(row.Text.size()) * CellsPerSign;
    // A remainder would let the last piece stick out: a row 30 long with pieces of 12 would place
    // them at 0, 12 and 24, ending at 36.
    if (std::fmod(chunk.Depth(), _track->Depth()) != 0) {
        reader.Fail(row, "the row is not a whole number of track pieces long");
    }
    for (float z = 0; z < chunk.Depth(); z += _track->Depth()) {
        _placements.push_back({&_track->Owner(), {0, 0, z}, true});
    }

    // Slots go in by ascending z, as the streak computation expects. They have no constraint and
    // share x and y on each side, so each side becomes one streak: 24 cells with slots of 4 give
    // two streaks of length 6.
    for (int z = 0; z < info.ExitAnchorOffset.z; z += WorldConstants::ChunkBorderCellDepth) {
        info.BoundarySlots.push_back({ChunkBoundarySlot::SideType::Left, {-2, 0, z}});
        info.BoundarySlots.push_back({ChunkBoundarySlot::SideType::Right, {2, 0, z}});
    }
    info.BoundaryStreaks = ComputeBoundaryStreaks(info.BoundarySlots);
}

// A dot is empty ground, and the longest matching sign wins. With signs A and AB, the row "AB..A"
// gives AB at index 0 and A at index 4.
void ChunkPlan::PlanRow(const DataNode& row, int lane, const DataReader& reader) {
    for (size_t at = row.Text.find_first_not_of('.'); at != std::string::npos;
         at = row.Text.find_first_not_of('.', at)) {
        const std::string_view rest = std::string_view(row.Text).substr(at);
        std::string_view longest;
        Ref<SceneObject> piece;
        for (const auto& [sign, candidate] : _legend->Pieces) {
            // The strict comparison keeps the first of equal matches and never picks an empty
            // sign, which would not move the scan on.
            if (sign.size() > longest.size() && rest.starts_with(sign)) {
                longest = sign;
                piece = candidate;
            }
        }
        if (!piece) {
            reader.Fail(row, fmt::format("the legend has nothing for '{}'", rest));
        }
        _placements.push_back(
            {piece, WorldConstants::WorldFromCellPosition(Vector3i{lane, 0, static_cast<int>(at) * CellsPerSign})});
        at += longest.size();
    }
}

Ref<SceneObject> ChunkPlan::Lay(SceneObject& piece, Vec3 offset) {
    const Ref<SceneObject> copy = Instantiate(&piece, &GetTransform());
    copy->SetName(piece.Name());
    // The piece's own local position is added, so a shift built into it is kept.
    copy->GetTransform().SetLocalPosition(piece.GetTransform().LocalPosition() + offset);
    return copy;
}

VORN_REFLECT(ChunkLegend, DataAsset) {
    FIELD(Pieces);
}
// `Read` and `LayOut` are hooked in through these attributes: one for reading the data, the other
// for finishing copies.
VORN_REFLECT(ChunkPlan, Component) {
    FIELDS(_legend, _track);
    type.Attribute(ReadWith(&ChunkPlan::Read));
    type.Attribute(FinishEachCopy(&ChunkPlan::LayOut));
}

} // namespace VORN::Tarnox
