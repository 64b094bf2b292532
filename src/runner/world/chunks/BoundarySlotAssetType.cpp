/*
 * Joins neighbouring boundary slots into streaks, one side at a time, so that a single piece of
 * scenery can span several slots.
 */
#include "runner/world/chunks/BoundarySlotAssetType.h"

#include "core/EngineLog.h"
#include "core/Reflect.h"
#include "runner/world/WorldConstants.h"
#include "runner/world/chunks/BoundarySlotStreak.h"
#include "runner/world/chunks/ChunkBoundarySlot.h"

namespace VORN::Tarnox {

namespace {

using SideType = ChunkBoundarySlot::SideType;

void AppendStreaks(std::span<const ChunkBoundarySlot> slots, SideType side, std::vector<BoundarySlotStreak>& streaks) {
    std::optional<BoundarySlotStreak> open;
    for (const ChunkBoundarySlot& slot : slots) {
        if (slot.Side != side) {
            continue;
        }
        bool joins = false;
        if (open && open->Constraint) {
            // A constrained streak holds as many slots as its piece is deep: at 8 cells, with
            // slots of 4, it takes two and the third opens a new streak. A piece shallower than
            // one slot gives 0 and ends this side with an error.
            const int capacity = open->Constraint->CellDepth / WorldConstants::ChunkBorderCellDepth;
            if (capacity == 0) {
                return EngineLog::Error(
                    fmt::format("The constraint '{}' has an incompatible cell depth", open->Constraint->Name()));
            }
            joins = open->Length < capacity;
        } else if (open) {
            // Free slots join without limit while they keep the same x and y; a constrained slot
            // always opens its own streak here.
            joins = !slot.Constraint && slot.Offset.x == open->StartOffset.x && slot.Offset.y == open->StartOffset.y;
        }
        if (!joins) {
            if (open) {
                streaks.push_back(*open);
            }
            open = {side, slot.Offset, slot.Constraint};
        }
        ++open->Length;
    }
    // The last streak has no successor to push it, so it is added here.
    if (open) {
        streaks.push_back(*open);
    }
}
} // namespace

std::vector<BoundarySlotStreak> ComputeBoundaryStreaks(std::span<const ChunkBoundarySlot> slots) {
    std::vector<BoundarySlotStreak> streaks;
    AppendStreaks(slots, SideType::Left, streaks);
    AppendStreaks(slots, SideType::Right, streaks);
    return streaks;
}

VORN_ENUM(SideType, Left, Right);
VORN_REFLECT(BoundarySlotAssetType, ThemedAssetType) {
    FIELDS(CellDepth, Side);
}

} // namespace VORN::Tarnox
