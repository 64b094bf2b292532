/*
 * Decides which challenge popup or badge to show and which sets the active challenges use.
 * GetNextChallengeToShow picks a candidate, while ShouldShowChallengeFTUE and
 * MarkChallengeFTUEAsSeen test and record it in the profile's UISeen. All three work on the same
 * pair of ID and start date, so a challenge that starts anew under the same ID is looked up under
 * a new pair. Without a current profile no popup is offered or marked.
 */
#include "meta/challenges/ChallengeKindSetsMapping.h"
#include "meta/challenges/ChallengeManager.h"

#include "meta/challenges/ChallengeParts.h"
#include "meta/shared/badges/InGameNotificationsManager.h"
#include "profile/ProfileManager.h"
#include "profile/ProfileModel.h"
#include "records/menus/InGameNotificationsHelper.h"
#include "records/menus/UISeenModel.h"

#include <algorithm>

namespace VORN::Tarnox {

using ChallengeParts::GameData;
using ChallengeParts::HasUnclaimedEliteTier;

ChallengeManager::Instance ChallengeManager::GetNextChallengeToShow() const {
    Instances list;
    for (const Instance& instance : GetActiveMainChallenges())
        if (!ShouldSkipPopupForChallenge(*instance))
            list.push_back(instance);
    SortChallenges(list);
    // Starts after the challenge shown last and wraps round: with A, B, C, D and B seen last, the
    // order becomes C, D, A, B. If the last one is not in the list, the sorted order stays.
    if (const Instance last = GetChallengeFromLastSeenPopup())
        if (const auto at = std::ranges::find(list, last); at != list.end())
            std::rotate(list.begin(), std::next(at), list.end());
    const Shared<ProfileModel>& profile = _with.Profiles->Current;
    const Shared<ChallengeDataCollection> data = GameData();
    if (!profile || !data)
        return nullptr;
    const DateTime now = Now();
    // With a minimum of 24 hours, a challenge that started 23 hours ago is passed over and the
    // next one tried.
    for (const Instance& instance : list)
        if (!profile->UISeen->HasSeenChallengeFTUE(instance->ChallengeID, instance->StartDate) &&
            (now - instance->StartDate).TotalHours() >= data->Common.MinHoursBetweenChallengesPopups)
            return instance;
    return nullptr;
}

ChallengeManager::Instance ChallengeManager::GetChallengeFromLastSeenPopup() const {
    const Shared<ProfileModel>& profile = _with.Profiles->Current;
    return profile ? GetChallenge(profile->UISeen->LastChallengePopupSeen) : nullptr;
}

bool ChallengeManager::ShouldShowChallengeFTUE(const ChallengeInstanceData& challengeInstance) const {
    const Shared<ProfileModel>& profile = _with.Profiles->Current;
    if (!profile || challengeInstance.Default || challengeInstance.ChallengeID.empty() ||
        !DoesPlayerQualify(challengeInstance))
        return false;
    return !profile->UISeen->HasSeenChallengeFTUE(challengeInstance.ChallengeID, challengeInstance.StartDate);
}

// Keeps the conditions of ShouldShowChallengeFTUE, so nothing is recorded for a challenge which
// that method would refuse on those grounds.
void ChallengeManager::MarkChallengeFTUEAsSeen(const ChallengeInstanceData& challengeInstance) {
    const Shared<ProfileModel>& profile = _with.Profiles->Current;
    if (!profile || challengeInstance.Default || challengeInstance.ChallengeID.empty() ||
        !DoesPlayerQualify(challengeInstance))
        return;
    profile->UISeen->MarkChallengeFTUEAsSeen(challengeInstance.ChallengeID, challengeInstance.StartDate);
}

bool ChallengeManager::ShowNotificationsByChallenge(const ChallengeInstanceData& instance) const {
    // Claimable rewards notify even when the challenge is marked as seen; a new-access badge does
    // not.
    if (instance.HasClaimableRewards())
        return true;
    const std::string path = InGameNotificationsHelper::NewChallengeAccessNotification(instance.ChallengeID);
    return !_with.Badges->GetNotifications(path, false).empty() && !instance.MarkAsSeen;
}

std::vector<ChallengeKindSetsMapping>
ChallengeManager::GetChallengeKindActiveSetMapping(std::string_view /*targetCity*/) const {
    std::vector<ChallengeKindSetsMapping> mapping;
    // A current challenge excludes the others, default ones included; without one, the active
    // default challenges are listed.
    for (const Instance& instance : GetAllChallenges())
        if (IsChallengeActive(*instance) && (CurrentChallenge() ? instance == CurrentChallenge() : instance->Default))
            mapping.push_back({instance->ChallengeID, instance->CurrentSetEntryID});
    return mapping;
}

} // namespace VORN::Tarnox
