#pragma once

#include "records/events/MissionEntry.h"
#include "records/profile/ModelBase.h"

#include <string_view>
#include <vector>

namespace VORN::Tarnox {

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
    int CurrentSkipWithAdsMission = -1;        ///< The mission that an ad may complete, or -1.
    bool HasVisitedMissionsScreen = false;     ///< A merge keeps the device's.
    /// -1 in a new model, 1 in a new profile; a merge that takes a further set makes it that set plus 1. Unread.
    int ScoreMultiplierLastVisit = -1;
};

} // namespace VORN::Tarnox
