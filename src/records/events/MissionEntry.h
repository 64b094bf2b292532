#pragma once

#include "records/analytics/SharedFeaturePlacementType.h"
#include "records/events/MissionData.h"

namespace VORN::Tarnox {

enum class MissionCompletion { Incomplete, Objective, Purchase, Video, Debug };

/// One mission of the active set.
struct MissionEntry {
    int Goal = 0; ///< As "missionGoal", copied from the data; a merge joins two entries only when their goals match.
    /// What the player has already seen on the missions screen; patching an older save sets it to Progress.
    int ClaimedProgress = 0;
    int Progress = 0;       ///< As "missionProgress", 0 or more; a merge keeps the larger, with its ClaimedProgress.
    bool Completed = false; ///< As "missionCompleted"; a merge keeps true.
    MissionTarget Target = MissionTarget::None;          ///< By number, in the order of MissionTarget.
    MissionCondition Condition = MissionCondition::None; ///< Bits of MissionCondition, by number.
    /// By number: how it was completed, which the unlock analytics event reports; Incomplete while it is not.
    MissionCompletion CompletionType = MissionCompletion::Objective;
    /// By number: where it was claimed from. Nothing reads it yet.
    SharedFeaturePlacementType ClaimPlacementType = SharedFeaturePlacementType::Default;
    int Index = 0; ///< Its position in the set.

    bool Claimed() const { return ClaimedProgress == Progress; }
    bool CompletedAndClaimed() const { return Completed && Claimed(); }
    /// Not clamped.
    float GetNormalizedProgress(int progress) const { return static_cast<float>(progress) / static_cast<float>(Goal); }
    /// Without the claim placement.
    Shared<MissionEntry> Clone() const;
    /// Takes the further progress of the same mission; one with another goal is ignored.
    void Merge(const MissionEntry& other);
};

} // namespace VORN::Tarnox
