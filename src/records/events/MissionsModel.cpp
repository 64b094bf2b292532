#include "records/events/MissionsModel.h"

#include "core/Reflect.h"
#include "json/SerializedAs.h"

#include <algorithm>

namespace VORN::Tarnox {

Shared<MissionEntry> MissionEntry::Clone() const {
    auto clone = New<MissionEntry>(*this);
    clone->ClaimPlacementType = SharedFeaturePlacementType::Default;
    return clone;
}

void MissionEntry::Merge(const MissionEntry& other) {
    if (Goal != other.Goal)
        return;
    if (other.Progress > Progress) {
        Progress = other.Progress;
        ClaimedProgress = other.ClaimedProgress;
    }
    Completed |= other.Completed;
}

void MissionsModel::CompleteSet() {
    CurrentSkipWithAdsMission = -1;
    ++CurrentMissionSet;
    MissionSetLastAdsCheckUpdateTime = DateTime::MinValue();
    ActiveMissions.clear();
    NotifyChanges();
}

void MissionsModel::MarkAsAvailableForAds() {
    CurrentSkipWithAdsMission = -1;
    NotifyChanges();
}

void MissionsModel::SetHasVisitedMissionsScreen(bool value) {
    HasVisitedMissionsScreen = value;
    NotifyChanges();
}

bool MissionsModel::IsActiveSetCompleted() const {
    return std::ranges::all_of(ActiveMissions, &MissionEntry::Completed);
}

bool MissionsModel::IsActiveSetClaimable() const {
    return !std::ranges::all_of(ActiveMissions, &MissionEntry::Claimed);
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

VORN_REFLECT(MissionsModel, ModelBase) {
    FIELD(CurrentMissionSet, SerializedAs("currentMissionSet"));
    FIELD(ActiveMissions, SerializedAs("activeMissions"));
    FIELD(MissionSetLastAdsCheckUpdateTime, SerializedAs("missionSetLastAdsCheckUpdateTime"));
    FIELD(CurrentSkipWithAdsMission, SerializedAs("currentSkipWithAdsMission"));
    FIELD(HasVisitedMissionsScreen, SerializedAs("hasVisitedMissionsScreen"));
    FIELD(ScoreMultiplierLastVisit, SerializedAs("scoreMultiplierLastVisit"));
}

} // namespace VORN::Tarnox
