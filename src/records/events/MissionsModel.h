#pragma once

#include "records/analytics/SharedFeaturePlacementType.h"
#include "records/economy/RewardItemData.h"
#include "records/events/MissionsData.h"
#include "records/profile/ModelBase.h"

#include <string_view>
#include <vector>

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

/// The mission set that the player is working on.
class MissionsModel : public ModelBase {
public:
    static constexpr std::string_view FilePath = "missions.json";

    std::string_view Identifier() const override { return "missions"; }
    std::string_view FileName() const override { return FilePath; }

    /// Moves on to the next set and leaves its missions for the manager to fill in.
    void CompleteSet();
    void MarkAsAvailableForAds();
    void SetHasVisitedMissionsScreen(bool value);

    bool IsActiveSetCompleted() const;
    /// Some mission has progress that the player has not seen.
    bool IsActiveSetClaimable() const;
    bool IsActiveSetCompletedAndClaimed() const { return IsActiveSetCompleted() && !IsActiveSetClaimable(); }

    /// Counts through the story sets and on without bound; a merge takes the further set with its missions.
    int CurrentMissionSet = 0;
    /// By position; a merge on the same set merges each with the other's at that position, and adds the rest.
    std::vector<Shared<MissionEntry>> ActiveMissions;
    DateTime MissionSetLastAdsCheckUpdateTime; ///< When the ad mission was last chosen; a merge keeps the later.
    int CurrentSkipWithAdsMission = -1;        ///< The mission that an ad may complete, or -1. Nothing reads it yet.
    bool HasVisitedMissionsScreen = false;     ///< A merge keeps the device's. Nothing reads it yet.
    /// -1 in a new model, 1 in a new profile; a merge that takes a further set makes it that set plus 1. Unread.
    int ScoreMultiplierLastVisit = -1;
};

/// The active set at one moment, for a screen to compare with the model later.
struct ActiveMissionsSnapshot {
    std::vector<Shared<MissionEntry>> MissionEntries;
    int CurrentMissionSet = 0;
    Shared<RewardItemData> Reward;
};

} // namespace VORN::Tarnox
