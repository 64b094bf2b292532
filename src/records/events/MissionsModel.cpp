/*
 * Moves the player's mission set forward, answers whether the active one is completed or has
 * unseen progress, and binds the model to JSON. The methods that change state write their fields
 * first and notify last, so a listener sees the finished change.
 */
#include "records/events/MissionsModel.h"

#include "core/Reflect.h"
#include "json/SerializedAs.h"

#include <algorithm>

namespace VORN::Tarnox {

void MissionsModel::CompleteSet() {
    // This is a position in the old set, so it must not outlive the missions cleared below.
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

// True for an empty list, so a set counts as completed and claimed between CompleteSet and the
// refill.
bool MissionsModel::IsActiveSetCompleted() const {
    return std::ranges::all_of(ActiveMissions, &MissionEntry::Completed);
}

// Progress 5 with ClaimedProgress 3 on one mission is enough.
bool MissionsModel::IsActiveSetClaimable() const {
    return !std::ranges::all_of(ActiveMissions, &MissionEntry::Claimed);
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
