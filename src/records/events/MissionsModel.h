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
    int Goal = 0;
    int ClaimedProgress = 0; ///< What the player has already seen on the missions screen.
    int Progress = 0;
    bool Completed = false;
    MissionTarget Target = MissionTarget::None;
    MissionCondition Condition = MissionCondition::None;
    MissionCompletion CompletionType = MissionCompletion::Objective;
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

    int CurrentMissionSet = 0; ///< Counts through the story sets and on without bound.
    std::vector<Shared<MissionEntry>> ActiveMissions;
    DateTime MissionSetLastAdsCheckUpdateTime;
    int CurrentSkipWithAdsMission = -1; ///< The mission that an ad may complete, or -1.
    bool HasVisitedMissionsScreen = false;
    int ScoreMultiplierLastVisit = -1;
};

/// The active set at one moment, for a screen to compare with the model later.
struct ActiveMissionsSnapshot {
    std::vector<Shared<MissionEntry>> MissionEntries;
    int CurrentMissionSet = 0;
    Shared<RewardItemData> Reward;
};

} // namespace VORN::Tarnox
