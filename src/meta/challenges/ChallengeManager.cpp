/*
 * Decides which challenge instances the profile stores: it drops spent ones, builds new ones from
 * the game data and answers lookups over what is stored. A profile load first prunes in
 * CheckProfileChallenges and then runs HandleGameData, which a game-data event enters directly;
 * the badge, crew lists, time slots and listeners follow the build in that order. The shared state
 * is the profile's map of instances, reached through Model(), so before Initialize or without a
 * profile the handlers do nothing and instance lookups come back null or empty.
 * HasPendingChallenge links the two passes: while it holds, the build leaves an enabled
 * challenge's instance alone.
 */
#include "meta/challenges/ChallengeManager.h"

#include "content/gamedata/GameDataManager.h"
#include "core/Format.h"
#include "core/Text.h"
#include "foundation/settings/Settings.h"
#include "meta/challenges/ChallengeParts.h"
#include "meta/challenges/TopRunManager.h"
#include "meta/crew/BoardsManager.h"
#include "meta/crew/CharactersManager.h"
#include "meta/economy/RewardsManager.h"
#include "meta/economy/ShopManager.h"
#include "meta/events/cities/CitiesManager.h"
#include "meta/events/cities/MapCity.h"
#include "meta/multipliers/ScoreMultiplierManager.h"
#include "meta/scheduler/SchedulerManager.h"
#include "meta/shared/badges/InGameNotificationsManager.h"
#include "profile/ProfileManager.h"
#include "profile/ProfileModel.h"
#include "records/AppCore.h"
#include "records/AppManagers.h"
#include "records/accounts/ChallengeMetaPlayer.h"
#include "records/challenges/ChallengeInstanceBuilder.h"
#include "records/challenges/ChallengeModel.h"
#include "records/challenges/ChallengeRequirements.h"
#include "records/crew/BoardUpgradeIdentifier.h"
#include "records/crew/CharacterOutfitIdentifier.h"
#include "records/crew/SkinnableItemData.h"
#include "records/economy/PromotionData.h"
#include "records/economy/WalletModel.h"
#include "records/menus/InGameNotificationsHelper.h"
#include "records/menus/UISeenModel.h"
#include "records/powers/UpgradesModel.h"
#include "records/requirements/RequirementsFactory.h"
#include "records/run/RunHint.h"
#include "records/time/AppTime.h"
#include "records/world/ThemeSettings.h"
#include "services/accounts/AuthManager.h"
#include "services/accounts/backend/AppServices.h"
#include "ui/schemas/ChallengeWidgetColorSchema.h"

#include <algorithm>
#include <cmath>

namespace VORN::Tarnox {

using ChallengeParts::GameData;
using ChallengeParts::HasUnclaimedEliteTier;
namespace {

// Without a profile no slot can be judged, so it counts as not happening. This answers for the
// present moment; LastOccurrenceOf below also looks back and ahead.
const auto StatusOf = [](const TimeSlotData& slot) {
    const Shared<ProfileModel>& profile = AppManagers::Profiles().Current;
    return profile ? SchedulerManager::GetDerivedTimeSlotStatus(slot, *profile) : TimeSlotStatus::NotHappening;
};

/// The slot's occurrence that runs now, else the one that ran last, else the one still to come: a set that has ended
/// or not yet begun still has the dates from which the fallbacks count their days.
const auto LastOccurrenceOf = [](const TimeSlotData& slot) {
    const Shared<ProfileModel>& profile = AppManagers::Profiles().Current;
    if (!profile)
        return TimeSlotStatus::NotHappening;
    if (const TimeSlotStatus status = SchedulerManager::GetDerivedTimeSlotStatus(slot, *profile); status.Happening)
        return status;
    // The scheduler is asked in ClientTime, while an instance's own dates are compared with Now(),
    // the client's local time. Mixing the two would shift results by the zone's offset.
    const DateTime now = AppCore::Time().ClientTime();
    if (const TimeSlotStatus last = SchedulerManager::GetLatestOccurrence(now, slot);
        last != TimeSlotStatus::NotHappening)
        return last;
    return SchedulerManager::GetNextOccurrence(now, slot, *profile, true, true);
};

/// What a target city of "default" stands for as a challenge is built.
std::string FeaturedOrBuiltInCity() {
    // The id comes back in lower case from either source, so what is compared with it has to be
    // lower case too.
    const Shared<MapCity> featured = AppManagers::Cities().FeaturedCity();
    return ToLower(featured ? featured->ID : Settings::Fetch<ThemeSettings>()->BuiltInCityID);
}
} // namespace

// Life.

ChallengeManager::ChallengeManager() : _logger(LogChannels::Engine("DailyChallengeManager", LogLevel::All)) {}

// The collaborators are stored before the subscriptions because the handlers work through them,
// and Profiles must not be null as it is dereferenced at once. Nothing is built here: the first
// instances come with the events.
void ChallengeManager::Initialize(Collaborators collaborators) {
    _with = std::move(collaborators);
    ProfileManager& profiles = *_with.Profiles;
    profiles.OnProfileLoaded.Add(this, &ChallengeManager::HandleProfileLoaded);
    profiles.OnProfileMerged.Add(this, &ChallengeManager::HandleProfileMerged);
    GameDataManager::Instance().OnGameDataProcessed.Add(this, &ChallengeManager::HandleGameData);
    ProgressTracker.RegisterProgressProvider(this);
}

// The pointer is borrowed from the current profile, so fetch it anew in each operation instead of
// keeping it across a profile change. A non-null result also proves that Initialize has run and
// that a profile is loaded.
ChallengeModel* ChallengeManager::Model() const {
    if (!_with.Profiles)
        return nullptr;
    const Shared<ProfileModel>& profile = _with.Profiles->Current;
    return profile ? profile->Challenge.get() : nullptr;
}

DateTime ChallengeManager::Now() {
    return AppCore::Time().ClientLocalTime();
}

// Pruning comes first because the build walks the game data's challenges and so never meets a
// stored id that the data has lost.
void ChallengeManager::HandleProfileLoaded() {
    CheckProfileChallenges();
    HandleGameData();
}

// Without game data it leaves everything in place, since each stored id would otherwise look
// unknown and its progress would be dropped.
void ChallengeManager::CheckProfileChallenges() {
    ChallengeModel* model = Model();
    const Shared<ChallengeDataCollection> data = GameData();
    if (!model || !data)
        return;
    // The ids are copied first because RemoveInstance takes entries out of the very map that this
    // loop walks.
    std::vector<std::string> ids;
    for (const auto& [id, instance] : model->ChallengeInstances)
        ids.push_back(id);
    for (const std::string& id : ids) {
        const Shared<ChallengeData> challenge = data->GetById(id);
        const Instance instance = GetChallenge(id);
        // Read in a zone west of the one it was played in, a day of the device's own can read as not begun yet: one
        // that a run has counted for keeps the times of the day it was played on, and so runs on or waits to be
        // claimed, instead of being dropped for a new one.
        if (instance && instance->StartDate > Now() && instance->HoldsProgress() && instance->KeepTimesWherePlayed())
            model->NotifyChanges();
        // Three things must hold to be kept: the game data knows the id, the instance is pending,
        // and its visibility allows it. Failing any one removes it.
        bool keep = false;
        if (challenge && instance && HasPendingChallenge(instance)) {
            if (instance->Requirements)
                instance->Requirements->Populate();
            // A reward that can be claimed without an ad outweighs a visibility requirement that
            // is no longer met, so hiding a challenge does not take away what the player has
            // earned.
            keep = !challenge->VisibilityRequirement || instance->HasNonAdsUnclaimedReward() ||
                   RequirementsFactory::Validate(challenge->VisibilityRequirement, true);
        }
        if (!keep)
            RemoveInstance(id);
    }
}

void ChallengeManager::HandleGameData() {
    ChallengeModel* model = Model();
    if (!model || !GameData())
        return;
    const bool built = BuildFromGameData();
    // Runs after the build because, when nothing new was built, it judges the instances now
    // stored.
    UpdateNewChallengeNotification(built);
    if (built) {
        // The crew lists refreshed before this, and a new challenge may offer a member that nothing else does.
        _with.Characters->ForceRefreshAvailableCharacters();
        _with.Boards->ForceRefreshAvailableBoards();
        model->NotifyChanges();
    }
    // The profile is non-null here, as Model() could not have returned a model without one; the
    // loop below dereferences it.
    const Shared<ProfileModel>& profile = _with.Profiles->Current;
    const DateTime now = AppCore::Time().ClientTime();
    for (const auto& [id, instance] : model->ChallengeInstances) {
        // A slot is built and relabelled once per instance; one that is already there keeps its
        // times and is just observed again.
        if (!instance->EntryTimeSlot) {
            instance->BuildTimeSlot();
            // Its times are the client's local readings, which no conversion of game-data times may move.
            DateTime& start = instance->EntryTimeSlot->StartTime;
            DateTime& end = instance->EntryTimeSlot->EndTime;
            start = start.WithKind(DateTimeKind::Utc);
            end = end.WithKind(DateTimeKind::Utc);
        }
        _with.Scheduler->ObserveTimeSlot(now, instance->EntryTimeSlot, *profile);
    }
    // Raised even when nothing was built, and last, so that listeners find the new instances, the
    // badge and the slots already in place.
    OnUpdateChallengeNotifications.Raise();
}

// Goes through the whole list instead of stopping at the first success, so one new challenge does
// not hold back the others. The game data must be present, which HandleGameData checks beforehand.
bool ChallengeManager::BuildFromGameData() {
    bool built = false;
    for (const Shared<ChallengeData>& challenge : GameData()->Challenges)
        if (challenge && BuildChallengeFromGameData(*challenge))
            built = true;
    return built;
}

// True means that a new instance was stored. False covers a disabled challenge, one still pending,
// and one without an entry for now; in that last case the old instance is gone all the same.
bool ChallengeManager::BuildChallengeFromGameData(const ChallengeData& challengeData) {
    ChallengeModel* model = Model();
    if (!model)
        return false;
    const DateTime now = Now();
    if (!challengeData.IsEnabled()) {
        if (const Instance stored = GetChallenge(challengeData.Id)) {
            // Expiring has to come before the question below, because
            // NeedsToClaimPreviousChallenge answers false for a running challenge, and one with
            // rewards still to claim would then be removed.
            stored->ForceExpire(now);
            if (!NeedsToClaimPreviousChallenge(stored))
                RemoveInstance(challengeData.Id);
        }
        return false;
    }
    if (HasPendingChallenge(challengeData.Id))
        return false;
    // What is stored at this point is neither running nor holding anything back, so it goes even
    // if no entry follows it.
    RemoveInstance(challengeData.Id);
    const LiveChallengeEntry live = challengeData.GetChallengeEntryForDate(now, StatusOf, LastOccurrenceOf);
    if (!live.Entry)
        return false;
    // The base multiplier, the city and the time are read once, at this moment, and shape the
    // instance. When the multiplier has changed since, IncreaseChallengeGroup re-scales the later
    // stages.
    const ChallengeInstanceBuilder builder{_with.ScoreMultiplier->BaseMultiplier(), FeaturedOrBuiltInCity(), now};
    const Instance instance = builder.Build(challengeData, *live.Entry, live.Start);
    if (!live.Set)
        instance->NoteWallClockStart();
    if (const Shared<EliteChallenge> elite = live.Entry->EliteChallenge(); elite && !instance->EliteChallenge)
        _logger.Warning(Format("Challenge {0} leaves out its elite part {1}", challengeData.Id, elite->Id));
    // NotifyChanges is not raised here; HandleGameData raises it once for the whole pass.
    model->ChallengeInstances[challengeData.Id] = instance;
    return true;
}

// Follows the chain until a challenge cannot be built, and the result speaks for the first one
// alone. With A naming B and B naming C, if A is built but B is still pending, the walk stops at
// B, C is not tried and the answer is true. An empty id builds nothing and also answers true.
bool ChallengeManager::BuildChallengeAndRelatedFromGameData(std::string_view challengeId) {
    const Shared<ChallengeDataCollection> data = GameData();
    std::vector<std::string> visited;
    bool first = true;
    for (std::string id(challengeId); !id.empty();) {
        // Ids that differ only in case count as the same challenge, so such a pair also ends the
        // walk.
        if (std::ranges::any_of(visited, [&](const std::string& seen) { return EqualsIgnoreCase(seen, id); }))
            break; // Two challenges that name each other.
        visited.push_back(id);
        const Shared<ChallengeData> challenge = data ? data->GetById(id) : nullptr;
        if (!challenge || !BuildChallengeFromGameData(*challenge))
            return !first;
        first = false;
        id = challenge->RelatedChallenge;
    }
    return true;
}

int ChallengeManager::GetRoundedScoreRequirement(int baseRequirementScore, float multiplier, int rounding) {
    return ChallengeInstanceBuilder::GetRoundedScoreRequirement(baseRequirementScore, multiplier, rounding);
}

// This can add the badge but never takes it away; RemoveNewChallengeNotifications does that.
// Without a new challenge it still shows the badge while some running challenge that the player
// qualifies for is unseen.
void ChallengeManager::UpdateNewChallengeNotification(bool newChallengeAvailable) {
    const std::string path = InGameNotificationsHelper::NewChallengeNotification();
    bool show = newChallengeAvailable;
    if (!show) {
        const DateTime now = Now();
        for (const Instance& instance : GetAllChallenges())
            show = show || (instance->IsRunning(now) && DoesPlayerQualify(*instance) && !instance->MarkAsSeen);
    }
    if (show)
        _with.Badges->AddOrUpdateNotification(path, UINotificationType::Generic, DateTime(), true);
}

void ChallengeManager::RemoveNewChallengeNotifications() {
    _with.Badges->RemoveNotification(InGameNotificationsHelper::NewChallengeNotification(),
                                     UINotificationType::Generic);
}

// Lookups.

ChallengeManager::Instance ChallengeManager::GetChallenge(std::string_view challengeId) const {
    const ChallengeModel* model = Model();
    if (!model || challengeId.empty())
        return nullptr;
    return model->ChallengeInstances.ValueOr(challengeId);
}

// The out parameter is overwritten in either case: on failure it is null, not what the caller had
// put in.
bool ChallengeManager::TryGetChallenge(std::string_view challengeId, Instance& challengeInstanceData) const {
    challengeInstanceData = GetChallenge(challengeId);
    return challengeInstanceData != nullptr;
}

// Null entries are left out, so the lookups built on this list dereference its items without a
// check. The list is a copy, and a caller can change the profile's map while walking it.
ChallengeManager::Instances ChallengeManager::GetAllChallenges() const {
    Instances all;
    if (const ChallengeModel* model = Model())
        for (const auto& [id, instance] : model->ChallengeInstances)
            if (instance)
                all.push_back(instance);
    return all;
}

ChallengeManager::Instances ChallengeManager::GetCurrentChallengesByKind(ChallengeKind kind) const {
    Instances found;
    for (const Instance& instance : GetAllChallenges())
        if (instance->Kind == kind)
            found.push_back(instance);
    return found;
}

// Looks at the clock alone, so it includes challenges that the player does not qualify for and
// related ones; GetActiveMainChallenges leaves both out. The time is read once so that all are
// judged at the same moment.
ChallengeManager::Instances ChallengeManager::GetActiveChallenges() const {
    Instances found;
    const DateTime now = Now();
    for (const Instance& instance : GetAllChallenges())
        if (instance->IsRunning(now))
            found.push_back(instance);
    return found;
}

// Takes no account of time: ended challenges that are still stored are included.
ChallengeManager::Instances ChallengeManager::GetMainChallenges() const {
    Instances found;
    for (const Instance& instance : GetAllChallenges())
        if (!IsRelatedChallenge(*instance))
            found.push_back(instance);
    return found;
}

ChallengeManager::Instances ChallengeManager::GetActiveMainChallenges() const {
    Instances found;
    const DateTime now = Now();
    for (const Instance& instance : GetAllChallenges())
        if (instance->IsRunning(now) && DoesPlayerQualify(*instance) && !IsRelatedChallenge(*instance))
            found.push_back(instance);
    return found;
}

bool ChallengeManager::IsRelatedChallenge(const ChallengeInstanceData& challenge) const {
    Instance parent;
    return IsRelatedChallenge(challenge.ChallengeID, parent);
}

// A challenge is related when some stored instance names it, whatever the game data says. Once the
// parent's instance is removed, the same challenge counts as a main one.
bool ChallengeManager::IsRelatedChallenge(std::string_view challengeId, Instance& parentChallenge) const {
    parentChallenge = nullptr;
    for (const Instance& instance : GetAllChallenges())
        if (!challengeId.empty() && instance->RelatedChallenge == challengeId) {
            parentChallenge = instance;
            return true;
        }
    return false;
}

bool ChallengeManager::HasAnyActiveChallenge() const {
    return !GetActiveChallenges().empty();
}

bool ChallengeManager::IsRunning(const ChallengeInstanceData& instanceData) const {
    return instanceData.IsRunning(Now());
}

bool ChallengeManager::HasPendingChallenge(std::string_view challengeId) const {
    return HasPendingChallenge(GetChallenge(challengeId));
}

// Pending means that the instance must not be replaced yet: it runs, holds early progress, has
// rewards within its grace period, or its related challenge has some to claim.
bool ChallengeManager::HasPendingChallenge(const Instance& challengeInstance) const {
    if (!challengeInstance)
        return false;
    const DateTime now = Now();
    if (challengeInstance->IsRunning(now))
        return true;
    // Measured from the end. As the instance is not running, a negative value means that it lies
    // wholly ahead: one that ended an hour ago gives 3600, one that ends tomorrow gives less than
    // zero.
    const double elapsed = (now - challengeInstance->EndDate).TotalSeconds();
    // Not begun yet, so nothing to keep; unless a run has counted for it, when the clock or the zone has moved back
    // since, and what it holds is never dropped unseen.
    if (elapsed < 0)
        return challengeInstance->HoldsProgress();
    // A sunset of 0 sets no limit. With 86400, rewards hold the instance up to and including 86400
    // seconds after its end, and at 86401 it is no longer pending. This answer is final: the
    // related challenge below is asked only when the instance has nothing of its own to claim.
    if (challengeInstance->HasNonAdsUnclaimedReward() || HasUnclaimedEliteTier(*challengeInstance))
        return challengeInstance->SunsetPeriodInSeconds == 0 || elapsed <= challengeInstance->SunsetPeriodInSeconds;
    // An empty related id finds no instance, so a challenge that stands alone ends here with
    // false. Only the directly related challenge is asked, not the rest of a chain.
    const Instance related = GetChallenge(challengeInstance->RelatedChallenge);
    return related && related->HasClaimableRewards();
}

bool ChallengeManager::NeedsToClaimPreviousChallenge(const Instance& challengeInstance) const {
    std::vector<std::string> visited;
    return NeedsToClaimPreviousChallenge(challengeInstance, visited);
}

// Walks down the related challenges, noting the ids already passed so that two that name each
// other cannot recurse for ever. A running challenge ends the walk: if A has ended with nothing
// left and names B, which runs, the answer is false and what B names is not looked at. No sunset
// applies here, unlike in HasPendingChallenge.
bool ChallengeManager::NeedsToClaimPreviousChallenge(const Instance& challengeInstance,
                                                     std::vector<std::string>& visited) const {
    if (!challengeInstance || IsRunning(*challengeInstance) ||
        std::ranges::find(visited, challengeInstance->ChallengeID) != visited.end())
        return false;
    if (challengeInstance->HasNonAdsUnclaimedReward())
        return true;
    visited.push_back(challengeInstance->ChallengeID);
    return NeedsToClaimPreviousChallenge(GetChallenge(challengeInstance->RelatedChallenge), visited);
}

Shared<ChallengeUIData> ChallengeManager::GetChallengeUIData(std::string_view challengeId) const {
    const Shared<ChallengeDataCollection> data = GameData();
    const Shared<ChallengeData> challenge = data ? data->GetById(challengeId) : nullptr;
    return challenge ? challenge->UI : nullptr;
}

// The sort is stable, so challenges of equal order keep the sequence in which they came.
void ChallengeManager::SortChallenges(Instances& challenges) {
    std::ranges::stable_sort(challenges, [](const Instance& first, const Instance& second) {
        return CompareChallenges(*first, *second) < 0;
    });
}

int ChallengeManager::CompareChallenges(const ChallengeInstanceData& challenge1,
                                        const ChallengeInstanceData& challenge2) {
    const ChallengeManager& manager = AppManagers::Challenges();
    const auto order = [&](const ChallengeInstanceData& challenge) {
        const Shared<ChallengeUIData> ui = manager.GetChallengeUIData(challenge.ChallengeID);
        // A challenge without UI data counts as 0, which puts it after negative orders and before
        // positive ones: orders of 2, none and -1 sort to -1, none, 2.
        return ui ? ui->Order : 0;
    };
    const int first = order(challenge1);
    const int second = order(challenge2);
    // Compared instead of subtracted, so that orders far apart cannot overflow an int and turn the
    // sign.
    return first < second ? -1 : first > second ? 1 : 0;
}

// The set found in the game data comes first, as its end can differ from that of the instance
// stored now. Failing that it is the instance's own end, and with neither a default DateTime,
// which a caller has to tell from a real date.
DateTime ChallengeManager::GetCurrentSetEndDate(std::string_view challengeId) const {
    const Shared<ChallengeDataCollection> data = GameData();
    const Shared<ChallengeData> challenge = data ? data->GetById(challengeId) : nullptr;
    if (challenge)
        if (const Shared<ChallengeSet> set = challenge->GetChallengeSetForDate(Now(), StatusOf))
            return set->GetEndDate(StatusOf);
    const Instance instance = GetChallenge(challengeId);
    return instance ? instance->EndDate : DateTime();
}

// The index counts within one instance's own tiers and does not say which instance. If the first
// has three claimed tiers and the second has its tier at index 1 to claim, the result is 1.
int ChallengeManager::GetFirstUnclaimedOrReadyChallengeIndex() const {
    for (const Instance& instance : GetAllChallenges())
        for (int i = 0; i < std::ssize(instance->RewardTiers); ++i)
            if (instance->RewardTiers[i]->IsUnclaimed())
                return i;
    return -1;
}

const Type& ChallengeManager::ChallengeColorSchemaType() {
    static const Type& type = TypeOf<ChallengeWidgetColorSchema>();
    return type;
}

} // namespace VORN::Tarnox
