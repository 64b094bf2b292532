/*
 * Copies a mission's progress, merges two copies of it, and maps it to JSON.
 */
#include "records/events/MissionEntry.h"

#include "core/Reflect.h"
#include "json/SerializedAs.h"

namespace VORN::Tarnox {

Shared<MissionEntry> MissionEntry::Clone() const {
    auto clone = New<MissionEntry>(*this);
    // The copy keeps everything except where it was claimed from.
    clone->ClaimPlacementType = SharedFeaturePlacementType::Default;
    return clone;
}

void MissionEntry::Merge(const MissionEntry& other) {
    // Progress towards different goals cannot be compared, so this entry stays as it is.
    if (Goal != other.Goal)
        return;
    // Both numbers come from the copy that is further on: progress 3 with 3 claimed, merged with 5
    // and 2, gives 5 and 2. On a tie this entry's claimed number stays.
    if (other.Progress > Progress) {
        Progress = other.Progress;
        ClaimedProgress = other.ClaimedProgress;
    }
    // Completion on either side is kept, even when the other has less progress.
    Completed |= other.Completed;
}

VORN_ENUM(MissionCompletion, Incomplete, Objective, Purchase, Video, Debug);

VORN_REFLECT(MissionEntry) {
    FIELD(Goal, SerializedAs("missionGoal"));
    FIELD(ClaimedProgress, SerializedAs("claimedProgress"));
    FIELD(Progress, SerializedAs("missionProgress"));
    FIELD(Completed, SerializedAs("missionCompleted"));
    FIELD(Target);
    FIELD(Condition);
    FIELD(CompletionType);
    FIELD(ClaimPlacementType);
    FIELD(Index);
}

} // namespace VORN::Tarnox
