#include "meta/challenges/ChallengeManager.h"

#include "content/gamedata/GameDataManager.h"
#include "core/Format.h"
#include "core/Reflect.h"
#include "core/Text.h"
#include "foundation/settings/Settings.h"
#include "meta/challenges/TopRunManager.h"
#include "meta/crew/BoardsManager.h"
#include "meta/crew/CharactersManager.h"
#include "meta/economy/PurchaseEventData.h"
#include "meta/economy/RewardsManager.h"
#include "meta/economy/ShopManager.h"
#include "meta/events/cities/CitiesManager.h"
#include "meta/events/scheduler/SchedulerManager.h"
#include "meta/multipliers/ScoreMultiplierManager.h"
#include "meta/shared/badges/InGameNotificationsManager.h"
#include "profile/ProfileManager.h"
#include "profile/ProfileModel.h"
#include "records/AppCore.h"
#include "records/AppManagers.h"
#include "records/accounts/MetaPlayer.h"
#include "records/challenges/ChallengeGroup.h"
#include "records/challenges/ChallengeInstanceBuilder.h"
#include "records/challenges/ChallengeModel.h"
#include "records/challenges/ChallengeRequirements.h"
#include "records/crew/ItemIdentifiers.h"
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
#include "ui/schemas/ColorSchemas.h"

#include <algorithm>
#include <cmath>

namespace VORN::Tarnox {
namespace {

Shared<ChallengeDataCollection> GameData() {
    return GameDataManager::Instance().Challenges();
}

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
    const DateTime now = AppCore::Time().ClientTime();
    if (const TimeSlotStatus last = SchedulerManager::GetLatestOccurrence(now, slot);
        last != TimeSlotStatus::NotHappening)
        return last;
    return SchedulerManager::GetNextOccurrence(now, slot, *profile, true, true);
};

/// What a target city of "default" stands for as a challenge is built.
std::string FeaturedOrBuiltInCity() {
    const Shared<MapCity> featured = AppManagers::Cities().FeaturedCity();
    return ToLower(featured ? featured->ID : Settings::Fetch<ThemeSettings>()->BuiltInCityID);
}

bool HasUnclaimedEliteTier(const ChallengeInstanceData& instance) {
    return instance.HasJoinedEliteChallenge() &&
           std::ranges::any_of(instance.EliteChallenge->RewardTiers,
                               [](const auto& tier) { return tier && tier->State == RewardState::Unclaimed; });
}

} // namespace

VORN_ENUM(AccessState, None, FreeAccess, PurchaseAccessAvailable, PurchaseAccessNotAvailable, TravelStarted, Disabled,
          NotAvailable, Gated);

// Access.

bool ChallengeAccess::DoesPlayerQualify(const ChallengeInstanceData& challengeInstance) const {
    return challengeInstance.AccessRequirementsMet();
}

AccessState ChallengeAccess::GetAccessState(const ChallengeInstanceData& challengeInstance) const {
    const Shared<ParticipationCost>& cost = challengeInstance.ParticipationCost;
    if (!cost) {
        const int stage = challengeInstance.LastSeenGroupId;
        if (challengeInstance.IsStagedChallenge() && !challengeInstance.HasGroupLockedRewards(stage)) {
            if (challengeInstance.HasClaimableRewards(stage))
                return AccessState::Disabled;
            return challengeInstance.IsCompleteAndClaimed() ? AccessState::FreeAccess : AccessState::Gated;
        }
        return AccessState::FreeAccess;
    }
    if (!DoesPlayerQualify(challengeInstance))
        return AccessState::Disabled;
    if (cost->IsFreeAccess())
        return AccessState::FreeAccess;
    if (AppManagers::Challenges().IsAccessGranted(challengeInstance))
        return AccessState::TravelStarted;
    const Shared<ProfileModel>& profile = AppManagers::Profiles().Current;
    const int balance = profile ? profile->Wallet->GetCurrency(cost->Cost->CurrencyType) : 0;
    return balance < cost->Cost->Value ? AccessState::PurchaseAccessNotAvailable : AccessState::PurchaseAccessAvailable;
}

// Life.

ChallengeManager::ChallengeManager()
    : _logger(LogChannels::Engine("DailyChallengeManager", LogLevel::Error | LogLevel::Warning)) {}

void ChallengeManager::Initialize() {
    ProfileManager& profiles = AppManagers::Profiles();
    profiles.OnProfileLoaded.Add(this, &ChallengeManager::HandleProfileLoaded);
    profiles.OnProfileMerged.Add(this, &ChallengeManager::HandleProfileMerged);
    GameDataManager::Instance().OnGameDataProcessed.Add(this, &ChallengeManager::HandleGameData);
    ProgressTracker.RegisterProgressProvider(this);
}

ChallengeModel* ChallengeManager::Model() const {
    const Shared<ProfileModel>& profile = AppManagers::Profiles().Current;
    return profile ? profile->Challenge.get() : nullptr;
}

DateTime ChallengeManager::Now() {
    return AppCore::Time().ClientLocalTime();
}

void ChallengeManager::HandleProfileLoaded() {
    _currentChallenge = nullptr;
    CheckProfileChallenges();
    HandleGameData();
}

void ChallengeManager::CheckProfileChallenges() {
    ChallengeModel* model = Model();
    const Shared<ChallengeDataCollection> data = GameData();
    if (!model || !data)
        return;
    std::vector<std::string> ids;
    for (const auto& [id, instance] : model->ChallengeInstances)
        ids.push_back(id);
    for (const std::string& id : ids) {
        const Shared<ChallengeData> challenge = data->GetById(id);
        const Instance instance = GetChallenge(id);
        bool keep = false;
        if (challenge && instance && HasPendingChallenge(instance)) {
            if (instance->Requirements)
                instance->Requirements->Populate();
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
    UpdateNewChallengeNotification(built);
    if (built)
        model->NotifyChanges();
    const Shared<ProfileModel>& profile = AppManagers::Profiles().Current;
    const DateTime now = AppCore::Time().ClientTime();
    for (const auto& [id, instance] : model->ChallengeInstances) {
        if (!instance->EntryTimeSlot) {
            instance->BuildTimeSlot();
            // Its times are the client's local readings, which no conversion of game-data times may move.
            DateTime& start = instance->EntryTimeSlot->StartTime;
            DateTime& end = instance->EntryTimeSlot->EndTime;
            start = start.WithKind(DateTimeKind::Utc);
            end = end.WithKind(DateTimeKind::Utc);
        }
        AppManagers::Scheduler().ObserveTimeSlot(now, instance->EntryTimeSlot, *profile);
    }
    OnUpdateChallengeNotifications.Raise();
}

bool ChallengeManager::BuildFromGameData() {
    bool built = false;
    for (const Shared<ChallengeData>& challenge : GameData()->Challenges)
        if (challenge && BuildChallengeFromGameData(*challenge))
            built = true;
    return built;
}

bool ChallengeManager::BuildChallengeFromGameData(const ChallengeData& challengeData) {
    ChallengeModel* model = Model();
    if (!model)
        return false;
    const DateTime now = Now();
    if (!challengeData.IsEnabled()) {
        if (const Instance stored = GetChallenge(challengeData.Id)) {
            stored->ForceExpire(now);
            if (!NeedsToClaimPreviousChallenge(stored))
                RemoveInstance(challengeData.Id);
        }
        return false;
    }
    if (HasPendingChallenge(challengeData.Id))
        return false;
    RemoveInstance(challengeData.Id);
    const LiveChallengeEntry live = challengeData.GetChallengeEntryForDate(now, StatusOf, LastOccurrenceOf);
    if (!live.Entry)
        return false;
    const ChallengeInstanceBuilder builder{AppManagers::ScoreMultiplier().BaseMultiplier(), FeaturedOrBuiltInCity(),
                                           now};
    const Instance instance = builder.Build(challengeData, *live.Entry, live.Start);
    if (!live.Set)
        instance->NoteWallClockStart();
    if (const Shared<EliteChallenge> elite = live.Entry->EliteChallenge(); elite && !instance->EliteChallenge)
        _logger.Warning(Format("Challenge {0} leaves out its elite part {1}", challengeData.Id, elite->Id));
    model->ChallengeInstances[challengeData.Id] = instance;
    return true;
}

bool ChallengeManager::BuildChallengeAndRelatedFromGameData(std::string_view challengeId) {
    const Shared<ChallengeDataCollection> data = GameData();
    std::vector<std::string> visited;
    bool first = true;
    for (std::string id(challengeId); !id.empty();) {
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

void ChallengeManager::UpdateNewChallengeNotification(bool newChallengeAvailable) {
    const std::string path = InGameNotificationsHelper::NewChallengeNotification();
    bool show = newChallengeAvailable;
    if (!show) {
        const DateTime now = Now();
        for (const Instance& instance : GetAllChallenges())
            show = show || (instance->IsRunning(now) && DoesPlayerQualify(*instance) && !instance->MarkAsSeen);
    }
    if (show)
        AppManagers::InGameNotifications().AddOrUpdateNotification(path, UINotificationType::Generic, DateTime(), true);
}

void ChallengeManager::RemoveNewChallengeNotifications() {
    AppManagers::InGameNotifications().RemoveNotification(InGameNotificationsHelper::NewChallengeNotification(),
                                                          UINotificationType::Generic);
}

// Competitors and submission.

Task<Shared<ChallengeGroup>> ChallengeManager::FetchChallengeGroup(std::string challengeId, CancellationToken ctx) {
    const Instance instance = GetChallenge(challengeId);
    if (!instance || !DoesPlayerQualify(*instance) || instance->MatchmakingId.empty()) {
        co_await Yield();
        co_return nullptr;
    }
    try {
        co_return co_await ShowOrRequestCompetitorsAsync(challengeId, instance, ctx);
    } catch (const OperationCanceledException&) {
    } catch (const std::exception& error) {
        _logger.Error(Format("Exception while trying to fetch challenge competitors {0}", error.what()));
    }
    co_await Yield();
    co_return nullptr;
}

Task<Shared<ChallengeGroup>> ChallengeManager::ShowOrRequestCompetitorsAsync(std::string challengeId,
                                                                             Instance challengeInstance,
                                                                             CancellationToken token) {
    co_await Yield();
    if (const Shared<ChallengeGroup> cached = GetChallengeGroup(challengeId)) {
        if (cached->HasCachedUsers(AppCore::Time().ServerTime(), AppCore::Time().ClientTime(),
                                   AppManagers::Auth().GetUserId()))
            co_return cached;
        _challengeGroups.erase(challengeId);
    }
    const ChallengeResponse response = co_await RequestChallengeGroup(challengeId);
    const bool expired = response.Group && response.Group->HasExpired(AppCore::Time().ServerTime());
    token.ThrowIfCancellationRequested();
    if (response.IsSuccess && !expired && response.Group)
        co_return HandleGroupReceived(challengeId, response.Group, *challengeInstance);
    if (expired || response.StatusCode == InternalHttpStatusCode::NOT_FOUND)
        co_return co_await CreateChallengeGroupAsync(challengeId, challengeInstance, token);
    if (response.StatusCode >= InternalHttpStatusCode::INTERNAL_SERVER_ERROR) {
        _logger.Error(
            Format(" Get Challenge failed. Status Code: {0} - Error: {1}", response.StatusCode, response.error));
        co_await Yield();
    }
    co_return nullptr;
}

Task<Shared<ChallengeGroup>> ChallengeManager::CreateChallengeGroupAsync(std::string challengeId,
                                                                         Instance challengeInstance,
                                                                         CancellationToken token) {
    co_await ProgressTracker.SubmitLocalChallengeProgress(this);
    CreateChallengeGroupRequest request;
    request.ChallengeID = GetSubmissionChallengeId(challengeId);
    request.MatchMakingStartValue = challengeInstance->MultiplierOnStart;
    request.MatchmakingId = challengeInstance->MatchmakingId;
    request.GamedataHash = GameDataManager::Instance().GamedataHash;
    const ChallengeResponse response = co_await AppServices::Instance().Challenges.CreateChallengeGroup(request);
    token.ThrowIfCancellationRequested();
    if (!response.IsSuccess) {
        _logger.Warning(Format("Create Challenge Group failed. Status Code: {0} - Error: {1}", response.StatusCode,
                               response.error));
        co_return nullptr;
    }
    co_return HandleGroupReceived(challengeId, response.Group, *challengeInstance);
}

Task<ChallengeResponse> ChallengeManager::RequestChallengeGroup(std::string challengeId) const {
    return AppServices::Instance().Challenges.GetChallengeGroup(GetSubmissionChallengeId(challengeId));
}

Shared<ChallengeGroup> ChallengeManager::HandleGroupReceived(const std::string& challengeId,
                                                             Shared<ChallengeGroup> challengeGroup,
                                                             const ChallengeInstanceData& challengeInstance) {
    if (!challengeGroup)
        return nullptr;
    const std::string userId = AppManagers::Auth().GetUserId();
    std::erase(challengeGroup->Players, nullptr);
    challengeGroup->Me = nullptr;
    for (const Shared<ChallengeMetaPlayer>& player : challengeGroup->Players) {
        player->CacheScore();
        player->IsMe = player->uid == userId;
        if (player->IsMe)
            challengeGroup->Me = player;
    }
    if (!challengeGroup->Me) {
        challengeGroup->Me = GetDummyMePlayer(challengeInstance);
        challengeGroup->Me->SetScore(0);
        challengeGroup->Players.push_back(challengeGroup->Me);
    }
    if (challengeInstance.CurrentScore > challengeGroup->Me->Score)
        challengeGroup->Me->SetScore(challengeInstance.CurrentScore);
    int index = 0;
    for (const Shared<ChallengeMetaPlayer>& player : challengeGroup->Players)
        if (player != challengeGroup->Me)
            player->FakeDataIndex = index++;
    challengeGroup->FetchTime = AppCore::Time().ClientTime();
    _challengeGroups[challengeId] = challengeGroup;
    return challengeGroup;
}

Shared<ChallengeGroup> ChallengeManager::GetChallengeGroup(std::string_view challengeId) const {
    const auto found = _challengeGroups.find(challengeId);
    return found == _challengeGroups.end() ? nullptr : found->second;
}

Shared<ChallengeMetaPlayer> ChallengeManager::GetDummyMePlayer(const ChallengeInstanceData& challengeInstance) const {
    auto me = New<ChallengeMetaPlayer>();
    me->IsMe = true;
    me->uid = AppManagers::Auth().GetUserId();
    me->SetScore(challengeInstance.CurrentScore);
    return me;
}

std::string ChallengeManager::GetSubmissionChallengeId(std::string_view challengeId) {
    return Format("{0}_{1}", challengeId, AppManagers::TopRun().CurrentCountry());
}

bool ChallengeManager::IsScoreShared() const {
    return AppManagers::Auth().IsConnectedToProvider(Auth::AuthProvider::Facebook);
}

bool ChallengeManager::ShouldSubmitProgress() const {
    return IsScoreShared() && std::ranges::any_of(GetAllChallenges(), [](const Instance& instance) {
               return instance->CurrentScore != instance->LastSubmittedScore;
           });
}

std::vector<ChallengeScore> ChallengeManager::PackChallengeProgressForSubmission() const {
    std::vector<ChallengeScore> scores;
    if (const ChallengeModel* model = Model())
        for (const auto& [id, instance] : model->ChallengeInstances) {
            if (!instance || instance->MatchmakingId.empty())
                continue;
            ChallengeScore& score = scores.emplace_back();
            score.TournamentId = GetSubmissionChallengeId(id);
            score.MatchmakingValue = instance->MultiplierOnStart;
            if (const Shared<ChallengeGroup> group = GetChallengeGroup(id); group && group->Me)
                score.Metadata = group->Me->Metadata;
            else
                score.SetScore(instance->CurrentScore);
        }
    return scores;
}

void ChallengeManager::OnProgressSubmitSuccess() {
    for (const Instance& instance : GetAllChallenges())
        instance->LastSubmittedScore = instance->CurrentScore;
}

void ChallengeManager::RemoveInstance(const std::string& challengeId) {
    _challengeGroups.erase(challengeId);
    if (ChallengeModel* model = Model())
        model->ChallengeInstances.erase(challengeId);
}

// Lookups.

ChallengeManager::Instance ChallengeManager::GetChallenge(std::string_view challengeId) const {
    const ChallengeModel* model = Model();
    if (!model || challengeId.empty())
        return nullptr;
    return model->ChallengeInstances.ValueOr(challengeId);
}

bool ChallengeManager::TryGetChallenge(std::string_view challengeId, Instance& challengeInstanceData) const {
    challengeInstanceData = GetChallenge(challengeId);
    return challengeInstanceData != nullptr;
}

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

ChallengeManager::Instances ChallengeManager::GetActiveChallenges() const {
    Instances found;
    const DateTime now = Now();
    for (const Instance& instance : GetAllChallenges())
        if (instance->IsRunning(now))
            found.push_back(instance);
    return found;
}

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

bool ChallengeManager::HasPendingChallenge(const Instance& challengeInstance) const {
    if (!challengeInstance)
        return false;
    const DateTime now = Now();
    if (challengeInstance->IsRunning(now))
        return true;
    const double elapsed = (now - challengeInstance->EndDate).TotalSeconds();
    if (elapsed < 0)
        return false;
    if (challengeInstance->HasNonAdsUnclaimedReward() || HasUnclaimedEliteTier(*challengeInstance))
        return challengeInstance->SunsetPeriodInSeconds == 0 || elapsed <= challengeInstance->SunsetPeriodInSeconds;
    const Instance related = GetChallenge(challengeInstance->RelatedChallenge);
    return related && related->HasClaimableRewards();
}

bool ChallengeManager::NeedsToClaimPreviousChallenge(const Instance& challengeInstance) const {
    std::vector<std::string> visited;
    return NeedsToClaimPreviousChallenge(challengeInstance, visited);
}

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
        return ui ? ui->Order : 0;
    };
    const int first = order(challenge1);
    const int second = order(challenge2);
    return first < second ? -1 : first > second ? 1 : 0;
}

DateTime ChallengeManager::GetCurrentSetEndDate(std::string_view challengeId) const {
    const Shared<ChallengeDataCollection> data = GameData();
    const Shared<ChallengeData> challenge = data ? data->GetById(challengeId) : nullptr;
    if (challenge)
        if (const Shared<ChallengeSet> set = challenge->GetChallengeSetForDate(Now(), StatusOf))
            return set->GetEndDate(StatusOf);
    const Instance instance = GetChallenge(challengeId);
    return instance ? instance->EndDate : DateTime();
}

int ChallengeManager::GetFirstUnclaimedOrReadyChallengeIndex() const {
    for (const Instance& instance : GetAllChallenges())
        for (int i = 0; i < std::ssize(instance->RewardTiers); ++i)
            if (instance->RewardTiers[i]->IsUnclaimed())
                return i;
    return -1;
}

// Access.

AccessState ChallengeManager::GetAccessState(const ChallengeInstanceData& /*instanceData*/,
                                             const std::string& targetCity) const {
    const Instance challenge = GetChallengeInTargetCity(targetCity);
    return challenge ? Access.GetAccessState(*challenge) : AccessState::None;
}

bool ChallengeManager::IsAccessGranted(const ChallengeInstanceData& instanceData) const {
    return instanceData.EndAccessTs > 0 && GetTimeLeftInChallenge(instanceData) >= 0;
}

double ChallengeManager::GetTimeLeftInChallenge(const ChallengeInstanceData& instanceData) const {
    return instanceData.GetTimeLeftSeconds(AppCore::Time().ClientUnixTime());
}

void ChallengeManager::PurchaseChallengeAccess(ChallengeInstanceData& challengeInstance, const Shared<Currency>& payout,
                                               float durationHours) {
    ChallengeModel* model = Model();
    if (!model || !payout)
        return;
    const int64_t end =
        AppCore::Time().ClientUnixTime() + static_cast<int64_t>(std::llround(durationHours * 3600000.0));
    // Bought access that is still running is not bought again, and a wallet short of the price buys none.
    AppManagers::Shop().Pay(
        {.Price = *payout,
         .CanHappen = [&] { return challengeInstance.GetTimeLeftSeconds(AppCore::Time().ClientUnixTime()) <= 0; },
         .Act = [&] { model->SetChallengeAccess(challengeInstance, payout, end); }});
}

void ChallengeManager::RefundAccessTransaction(ChallengeInstanceData& challengeInstance,
                                               const Shared<Currency>& payout) {
    ChallengeModel* model = Model();
    if (!model || !model->ResetAccessTransaction(challengeInstance) || !payout)
        return;
    AppManagers::Profiles().Current->Wallet->AddCurrency(payout->CurrencyType, payout->Value, RewardOrigin::Default);
}

ChallengeManager::Instance ChallengeManager::GetChallengeInTargetCity(std::string_view targetCity) const {
    for (const Instance& instance : GetAllChallenges())
        if (instance->Kind == ChallengeKind::City && !targetCity.empty() &&
            EqualsIgnoreCase(instance->TargetCity, targetCity))
            return instance;
    return nullptr;
}

bool ChallengeManager::IsAccessInTargetCityFree(std::string_view targetCity) const {
    const Instance challenge = GetChallengeInTargetCity(targetCity);
    return !challenge || Access.GetAccessState(*challenge) == AccessState::FreeAccess;
}

double ChallengeManager::GetAccessToTargetCityTimeLeft(std::string_view targetCity) const {
    const Instance challenge = GetChallengeInTargetCity(targetCity);
    return challenge ? GetTimeLeftInChallenge(*challenge) : 0;
}

bool ChallengeManager::CanSkipCooldown(const std::string& challengeId) const {
    const Instance instance = GetChallenge(challengeId);
    return instance && instance->Requirements && Model();
}

void ChallengeManager::SkipCooldown(const std::string& challengeId, const std::string& itemId, bool isBoard,
                                    const Delegate<PurchaseEventData>& result, bool alternativeCost) {
    const Instance instance = GetChallenge(challengeId);
    ChallengeModel* model = Model();
    if (!instance || !instance->Requirements || !model)
        return;
    const Shared<ChallengeDataCollection> data = GameData();
    const CurrencyConversionData* curve = data ? data->Common.SkipCooldownConfiguration.get() : nullptr;
    ChallengeRequirements& requirements = *instance->Requirements;
    Shared<Currency> cost;
    if (isBoard) {
        cost = requirements.GetBoardSkipCost(itemId, Now(), alternativeCost, curve);
        model->ResetCooldownItem<ChallengeRequirements::BoardKind>(*instance, itemId);
    } else {
        cost = requirements.GetCharacterSkipCost(itemId, Now(), alternativeCost, curve);
        model->ResetCooldownItem<ChallengeRequirements::CharacterKind>(*instance, itemId);
    }
    if (result)
        result(PurchaseEventData::BuildSuccess());
    OnSkipCooldown.Raise(itemId, cost);
}

ChallengeManager::Instance ChallengeManager::GetChallengeForItem(const SkinnableItemData& itemData) const {
    const DateTime now = Now();
    for (const Instance& instance : GetAllChallenges())
        if (instance->IsRunning(now) && instance->Requirements &&
            instance->Requirements->IsItemRequired(itemData.ItemType(), itemData.ID))
            return instance;
    return nullptr;
}

std::string ChallengeManager::GetActiveBundleId() const {
    const Shared<ProfileModel>& profile = AppManagers::Profiles().Current;
    if (profile && profile->Upgrades->HasPermanentModifierFor("permanent_score_multiplier"))
        return {};
    for (const std::string_view bundle : {MultiplierPack, WelcomePack})
        if (IsProductValidForBundle(bundle))
            return std::string(bundle);
    return {};
}

bool ChallengeManager::IsProductValidForBundle(std::string_view value) const {
    const Shared<ScheduledPromotionData> promotion = AppManagers::Shop().FindPromotionOf(value);
    return promotion && SchedulerManager::GetTimeSlotStatus(promotion->TimeSlot()).Happening &&
           !ShopManager::ArePromotionProductsOwned(promotion->ID);
}

// Popups.

ChallengeManager::Instance ChallengeManager::GetNextChallengeToShow() const {
    Instances list;
    for (const Instance& instance : GetActiveMainChallenges())
        if (!ShouldSkipPopupForChallenge(*instance))
            list.push_back(instance);
    SortChallenges(list);
    if (const Instance last = GetChallengeFromLastSeenPopup())
        if (const auto at = std::ranges::find(list, last); at != list.end())
            std::rotate(list.begin(), std::next(at), list.end());
    const Shared<ProfileModel>& profile = AppManagers::Profiles().Current;
    const Shared<ChallengeDataCollection> data = GameData();
    if (!profile || !data)
        return nullptr;
    const DateTime now = Now();
    for (const Instance& instance : list)
        if (!profile->UISeen->HasSeenChallengeFTUE(instance->ChallengeID, instance->StartDate) &&
            (now - instance->StartDate).TotalHours() >= data->Common.MinHoursBetweenChallengesPopups)
            return instance;
    return nullptr;
}

ChallengeManager::Instance ChallengeManager::GetChallengeFromLastSeenPopup() const {
    const Shared<ProfileModel>& profile = AppManagers::Profiles().Current;
    return profile ? GetChallenge(profile->UISeen->LastChallengePopupSeen) : nullptr;
}

bool ChallengeManager::ShouldShowChallengeFTUE(const ChallengeInstanceData& challengeInstance) const {
    const Shared<ProfileModel>& profile = AppManagers::Profiles().Current;
    if (!profile || challengeInstance.Default || challengeInstance.ChallengeID.empty() ||
        !DoesPlayerQualify(challengeInstance))
        return false;
    return !profile->UISeen->HasSeenChallengeFTUE(challengeInstance.ChallengeID, challengeInstance.StartDate);
}

void ChallengeManager::MarkChallengeFTUEAsSeen(const ChallengeInstanceData& challengeInstance) {
    const Shared<ProfileModel>& profile = AppManagers::Profiles().Current;
    if (!profile || challengeInstance.Default || challengeInstance.ChallengeID.empty() ||
        !DoesPlayerQualify(challengeInstance))
        return;
    profile->UISeen->MarkChallengeFTUEAsSeen(challengeInstance.ChallengeID, challengeInstance.StartDate);
}

bool ChallengeManager::ShowNotificationsByChallenge(const ChallengeInstanceData& instance) const {
    if (instance.HasClaimableRewards())
        return true;
    const std::string path = InGameNotificationsHelper::NewChallengeAccessNotification(instance.ChallengeID);
    return !AppManagers::InGameNotifications().GetNotifications(path, false).empty() && !instance.MarkAsSeen;
}

std::vector<ChallengeKindSetsMapping>
ChallengeManager::GetChallengeKindActiveSetMapping(std::string_view /*targetCity*/) const {
    std::vector<ChallengeKindSetsMapping> mapping;
    for (const Instance& instance : GetAllChallenges())
        if (IsChallengeActive(*instance) && (CurrentChallenge() ? instance == CurrentChallenge() : instance->Default))
            mapping.push_back({instance->ChallengeID, instance->CurrentSetEntryID});
    return mapping;
}

// Play.

void ChallengeProgressTracker::RegisterProgressProvider(IChallengeProgressProvider* provider) {
    if (provider && std::ranges::find(_progressProviders, provider) == _progressProviders.end())
        _progressProviders.push_back(provider);
}

Task<> ChallengeProgressTracker::SubmitChallengesProgress(std::optional<ChallengeRunResult> run) {
    SubmitChallengeScoresRequest request;
    std::vector<IChallengeProgressProvider*> sent;
    for (IChallengeProgressProvider* provider : _progressProviders) {
        if (run && !provider->UpdateLocalChallengeProgress(*run))
            continue;
        if (!provider->ShouldSubmitProgress())
            continue;
        std::vector<ChallengeScore> scores = provider->PackChallengeProgressForSubmission();
        request.Scores.insert(request.Scores.end(), std::make_move_iterator(scores.begin()),
                              std::make_move_iterator(scores.end()));
        sent.push_back(provider);
    }
    if (request.Scores.empty()) {
        co_await Yield();
        co_return;
    }
    const BaseResponse response = co_await AppServices::Instance().Challenges.SubmitNewHighScores(request);
    for (IChallengeProgressProvider* provider : sent)
        if (response.IsSuccess)
            provider->OnProgressSubmitSuccess();
        else
            provider->OnProgressSubmitFailed();
}

Task<> ChallengeProgressTracker::SubmitLocalChallengeProgress(IChallengeProgressProvider* provider) {
    if (!provider || !provider->ShouldSubmitProgress()) {
        co_await Yield();
        co_return;
    }
    SubmitChallengeScoresRequest request;
    request.Scores = provider->PackChallengeProgressForSubmission();
    const BaseResponse response = co_await AppServices::Instance().Challenges.SubmitNewHighScores(request);
    if (response.IsSuccess)
        provider->OnProgressSubmitSuccess();
    else
        provider->OnProgressSubmitFailed();
}

void ChallengeManager::SetCurrentChallenge(const Instance& challenge) {
    _currentChallenge = challenge;
    OnCurrentChallengeChanged.Raise();
    if (challenge)
        if (ChallengeModel* model = Model(); model && model->SetAccessed(*challenge))
            OnChallengeStartedFirstTime.Raise(challenge);
}

const ChallengeManager::Instance& ChallengeManager::CurrentChallenge() const {
    if (_currentChallenge)
        if (Instance stored = GetChallenge(_currentChallenge->ChallengeID); stored != _currentChallenge)
            _currentChallenge = std::move(stored);
    return _currentChallenge;
}

void ChallengeManager::DisableCurrentChallenge() {
    _currentChallenge = nullptr;
    OnCurrentChallengeChanged.Raise();
}

void ChallengeManager::TakeProgressSnapshot() {
    if (!CurrentChallenge())
        return;
    auto snapshot = New<ChallengeProgressSnapshot>();
    snapshot->UnclaimedReward = CurrentChallenge()->HasClaimableRewards();
    snapshot->Complete = CurrentChallenge()->IsComplete();
    snapshot->CurrentScore = CurrentChallenge()->CurrentScore;
    snapshot->PreviousTarget = CurrentChallenge()->PreviousRewardTarget();
    snapshot->NextTarget = CurrentChallenge()->NextRewardTarget();
    _snapshot = std::move(snapshot);
}

void ChallengeManager::SetCurrentChallengeFinish(const ChallengeRunResult& run) {
    ChallengeModel* model = Model();
    if (!CurrentChallenge() || !CurrentChallenge()->Requirements || !model)
        return;
    const DateTime now = Now();
    const ChallengeRequirements& requirements = *CurrentChallenge()->Requirements;
    if (requirements.HasRequiredCharacters() && !run.CharacterId.empty())
        model->PutItemOnCooldown<RequirementSelectedCharacter>(*CurrentChallenge(), run.CharacterId, now);
    if (requirements.HasRequiredHoverboards() && !run.BoardId.empty())
        model->PutItemOnCooldown<RequirementSelectedHoverboard>(*CurrentChallenge(), run.BoardId, now);
}

bool ChallengeManager::UpdateLocalChallengeProgress(const ChallengeRunResult& run) {
    bool changed = false;
    for (const Instance& instance : GetAllChallenges())
        changed = UpdateChallengeInstanceProgress(instance->ChallengeID, *instance, run) || changed;
    return changed;
}

bool ChallengeManager::UpdateChallengeInstanceProgress(std::string_view challengeId,
                                                       ChallengeInstanceData& challengeInstance,
                                                       const ChallengeRunResult& run) {
    if (!IsChallengeActive(challengeInstance))
        return false;
    int64_t newScore = ScoreForRun(challengeInstance.SuccessParameter, run);
    if (challengeInstance.IsStagedChallenge())
        newScore = ClampStageChallenge(challengeInstance, newScore);
    return UpdateChallengeInstance(challengeInstance, challengeId, newScore);
}

bool ChallengeManager::IsChallengeActive(const ChallengeInstanceData& challengeInstance) const {
    if (!DoesPlayerQualify(challengeInstance) || !IsRunning(challengeInstance))
        return false;
    // An always-on challenge counts in ordinary runs, and also when the player travelled for it, as for the daily
    // challenge, together with the coin meter that it names: else the one that the player chose would count nothing.
    const Instance& current = CurrentChallenge();
    const bool isCurrent = current.get() == &challengeInstance;
    const bool counts =
        isCurrent || (challengeInstance.Default &&
                      (!current || (current->Default && !current->RelatedChallenge.empty() &&
                                    EqualsIgnoreCase(current->RelatedChallenge, challengeInstance.ChallengeID))));
    return counts && challengeInstance.ProgressRequirementsMet();
}

int64_t ChallengeManager::ScoreForRun(ChallengeSuccessParameter successParameter, const ChallengeRunResult& run) {
    switch (successParameter) {
    case ChallengeSuccessParameter::Score: return run.Score;
    case ChallengeSuccessParameter::Coins: return run.Coins;
    case ChallengeSuccessParameter::ScoreOnBoard: return run.ScoreOnBoard;
    case ChallengeSuccessParameter::ScoreRunning: return run.ScoreRunning;
    case ChallengeSuccessParameter::CoinsOnBoard: return run.CoinsOnBoard;
    case ChallengeSuccessParameter::CoinsRunning: return run.CoinsRunning;
    }
    return 0;
}

int64_t ChallengeManager::ClampStageChallenge(const ChallengeInstanceData& challengeInstance, int64_t newScore) {
    if (challengeInstance.IsLastStage())
        return newScore;
    const int64_t cap = challengeInstance.GetCurrentStageScore();
    switch (challengeInstance.SuccessBehaviour) {
    case ChallengeSuccessBehaviour::SingleRun: return std::min(newScore, cap);
    case ChallengeSuccessBehaviour::Sum:
        return challengeInstance.CurrentScore + newScore > cap ? cap - challengeInstance.CurrentScore : newScore;
    }
    return newScore;
}

bool ChallengeManager::UpdateChallengeInstance(ChallengeInstanceData& challengeInstance, std::string_view challengeId,
                                               int64_t newScore) {
    ChallengeModel* model = Model();
    if (!model)
        return false;
    int64_t total = newScore;
    switch (challengeInstance.SuccessBehaviour) {
    case ChallengeSuccessBehaviour::Sum:
        if (newScore == 0)
            return false;
        total = challengeInstance.CurrentScore + newScore;
        break;
    case ChallengeSuccessBehaviour::SingleRun:
        if (newScore <= challengeInstance.CurrentScore)
            return false;
        break;
    }
    model->SetScore(challengeInstance, total);
    UpdateRewardStates(challengeInstance, challengeId, total);
    if (const Shared<ChallengeGroup> group = GetChallengeGroup(challengeId); group && group->Me)
        group->Me->SetScore(total);
    return true;
}

void ChallengeManager::UpdateRewardStates(ChallengeInstanceData& challengeInstance, std::string_view challengeId,
                                          int64_t score) {
    ChallengeModel* model = Model();
    const Instance shared = GetChallenge(challengeId);
    for (int tierIndex = 0; model && tierIndex < std::ssize(challengeInstance.RewardTiers); ++tierIndex) {
        const Shared<RewardTierData>& tier = challengeInstance.RewardTiers[tierIndex];
        if (score < tier->RequiredScore || !tier->IsLocked())
            continue;
        model->SetRewardState(challengeInstance, *tier, RewardState::Unclaimed);
        OnChallengeUpdated.Raise(std::string(challengeId), RewardState::Unclaimed);
        OnChallengeRewardUnlocked.Raise(shared, tier, tierIndex);
    }
    OnUpdateChallengeNotifications.Raise();
}

void ChallengeManager::UpdateLastSeenScore(ChallengeInstanceData& challenge, int64_t score) {
    if (ChallengeModel* model = Model())
        model->UpdateLastSeenScore(challenge, score);
}

void ChallengeManager::GetRunMilestones(Milestones& list) const {
    for (const Instance& instance : GetAllChallenges())
        if (const std::optional<Milestones> milestones = GetChallengeMilestones(*instance))
            list.insert(list.end(), milestones->begin(), milestones->end());
}

std::optional<Milestones>
ChallengeManager::GetChallengeMilestones(const ChallengeInstanceData& challengeInstance) const {
    if (!IsChallengeActive(challengeInstance))
        return std::nullopt;
    const Shared<ChallengeDataCollection> data = GameData();
    const Shared<ChallengeData> challenge = data ? data->GetById(challengeInstance.ChallengeID) : nullptr;
    const Shared<ChallengeUIData> ui = challenge ? challenge->UI : nullptr;
    // A copy, so that the run's looks never write into the game data.
    const auto displayFor = [&](const Shared<MilestoneDisplayData>& source, bool takeIcon) {
        auto display = New<MilestoneDisplayData>(source ? *source : MilestoneDisplayData{});
        display->SchemaType = &ChallengeColorSchemaType();
        display->SchemaId = ui ? ui->HeaderColorSchema : std::string();
        if (takeIcon)
            display->ImageId = ui ? ui->Icon : std::string();
        return display;
    };
    const auto milestoneFor = [&](int64_t target, Shared<MilestoneDisplayData> display) {
        auto milestone = New<Milestone>();
        milestone->Target = target;
        milestone->Base = challengeInstance.CurrentScore;
        milestone->ChallengeID = challengeInstance.ChallengeID;
        milestone->SuccessParameter = challengeInstance.SuccessParameter;
        milestone->SuccessBehaviour = challengeInstance.SuccessBehaviour;
        milestone->DisplayData = std::move(display);
        milestone->SetTypeFromParameter();
        return milestone;
    };
    Milestones list;
    const Shared<MilestoneDisplayData> display =
        displayFor(challenge ? challenge->MilestoneDisplayData : nullptr, true);
    for (const Shared<RewardTierData>& tier : challengeInstance.GetCurrentRewards())
        if (tier->IsLocked())
            list.push_back(milestoneFor(tier->RequiredScore, display));
    if (const Shared<EliteChallengeInstanceData>& elite = challengeInstance.EliteChallenge; elite && !elite->Unlocked) {
        const Shared<Milestone> milestone =
            milestoneFor(elite->UnlockingValue, displayFor(elite->MilestoneDisplayData, false));
        milestone->Priority = 1;
        list.push_back(milestone);
    }
    return list;
}

Shared<MilestoneDisplayData> ChallengeManager::GetMilestoneDisplayData(std::string_view challengeId) const {
    const Shared<ChallengeDataCollection> data = GameData();
    const Shared<ChallengeData> challenge = data ? data->GetById(challengeId) : nullptr;
    return challenge ? challenge->MilestoneDisplayData : nullptr;
}

void ChallengeManager::GetRunHints(std::vector<RunHint>& hints) const {
    if (!CurrentChallenge() || CurrentChallenge()->IsComplete())
        return;
    const ChallengeSuccessParameter parameter = CurrentChallenge()->SuccessParameter;
    if (parameter != ChallengeSuccessParameter::ScoreOnBoard && parameter != ChallengeSuccessParameter::CoinsOnBoard)
        return;
    const Shared<ChallengeUIData> ui = GetChallengeUIData(CurrentChallenge()->ChallengeID);
    const Shared<ChallengeDataCollection> data = GameData();
    Shared<RunHint> hint = ui && ui->CustomHint ? ui->CustomHint
                           : data               ? data->Common.DefaultHints.HoverboardHint
                                                : nullptr;
    if (!hint)
        return;
    hint->Context = CurrentChallenge();
    hints.push_back(*hint);
}

// Claims.

RewardList ChallengeManager::ClaimReward(const Instance& challengeInstance, RewardTierData& rewardTier, int tierIndex,
                                         bool eliteTiers, int groupId) {
    ChallengeModel* model = Model();
    if (!challengeInstance || !model)
        return {};
    RewardList rewards = RewardsManager::GetClaimableRewardsForTier(rewardTier, groupId);
    model->SetClaimedReward(*challengeInstance, rewardTier, rewards);
    OnChallengeUpdated.Raise(challengeInstance->ChallengeID, RewardState::Claimed);
    // The events share the tier with the instance that holds it.
    if (eliteTiers) {
        Shared<EliteRewardTierData> elite;
        if (challengeInstance->EliteChallenge)
            for (const Shared<EliteRewardTierData>& tier : challengeInstance->EliteChallenge->RewardTiers)
                if (tier.get() == &rewardTier)
                    elite = tier;
        OnEliteChallengeRewardCollected.Raise(challengeInstance, elite, tierIndex);
    } else {
        OnChallengeRewardCollected.Raise(challengeInstance, Shared<RewardTierData>(challengeInstance, &rewardTier),
                                         tierIndex);
    }
    AppManagers::Rewards().AddRewardsToWallet(rewards, RewardOrigin::DailyChallenge);
    OnUpdateChallengeNotifications.Raise();
    return rewards;
}

RewardList ChallengeManager::GetFreeClaimableRewards(const Instance& challengeInstance) {
    RewardList rewards = GetFreeClaimableRewards(challengeInstance, true);
    const RewardList regular = GetFreeClaimableRewards(challengeInstance, false);
    rewards.insert(rewards.end(), regular.begin(), regular.end());
    return rewards;
}

RewardList ChallengeManager::GetFreeClaimableRewards(const Instance& challengeInstance, bool eliteTiers) {
    RewardList rewards;
    if (!challengeInstance)
        return rewards;
    const auto claim = [&](const auto& tiers) {
        for (int index = 0; index < std::ssize(tiers); ++index)
            if (tiers[index] && tiers[index]->IsNonAdsUnclaimed())
                for (const Shared<RewardItemData>& reward :
                     ClaimReward(challengeInstance, *tiers[index], index, eliteTiers, -1))
                    rewards.push_back(reward);
    };
    if (!eliteTiers)
        claim(challengeInstance->RewardTiers);
    else if (challengeInstance->EliteChallenge)
        claim(challengeInstance->EliteChallenge->RewardTiers);
    return rewards;
}

RewardList ChallengeManager::GetClaimAllRewards(const Instance& challengeInstance) {
    RewardList rewards = GetFreeClaimableRewards(challengeInstance);
    if (challengeInstance)
        if (const Instance related = GetChallenge(challengeInstance->RelatedChallenge);
            related && related != challengeInstance) {
            const RewardList more = GetFreeClaimableRewards(related);
            rewards.insert(rewards.end(), more.begin(), more.end());
        }
    return RewardsManager::MergeAllRewards(std::move(rewards));
}

Shared<RewardItemData> ChallengeManager::GetFinalStageReward(const ChallengeInstanceData& challengeInstance,
                                                             bool* wasAvailable) const {
    if (wasAvailable)
        *wasAvailable = false;
    const ChallengeInstanceData::Tiers last =
        challengeInstance.GetRewardTiersByGroup(challengeInstance.GetHighestGroupId());
    if (last.empty() || !last.back() || last.back()->Rewards.empty() || !last.back()->Rewards.front())
        return nullptr;
    const RewardWithFallback& reward = *last.back()->Rewards.front();
    const Shared<RewardItemData> claimed =
        last.back()->IsClaimed() ? RewardsManager::GetClaimedReward(reward, wasAvailable) : nullptr;
    return claimed ? claimed : RewardsManager::GetAvailableReward(reward, wasAvailable);
}

void ChallengeManager::TestForOptionalMultiplier(RewardTierData& tier) {
    if (!tier.ClaimedWithOptionalMultiplier)
        return;
    tier.ApplyOptionalMultiplier();
    if (ChallengeModel* model = Model())
        model->NotifyChanges();
}

void ChallengeManager::MarkAdTierAsSeen(ChallengeInstanceData& instanceData) {
    if (ChallengeModel* model = Model(); model && model->MarkAdTiersAsSeen(instanceData))
        OnUpdateChallengeNotifications.Raise();
}

void ChallengeManager::RemoveIfNeeded(const Instance& challengeInstance) {
    ChallengeModel* model = Model();
    if (!challengeInstance || !model)
        return;
    const std::string id = challengeInstance->ChallengeID;
    if (const Instance related = GetChallenge(challengeInstance->RelatedChallenge);
        related && related != challengeInstance && !IsRunning(*related)) {
        RemoveInstance(related->ChallengeID);
    }
    if (!IsRunning(*challengeInstance))
        RemoveInstance(id);
    model->NotifyChanges();
    if (BuildChallengeAndRelatedFromGameData(id)) {
        AppManagers::Characters().ForceRefreshAvailableCharacters();
        AppManagers::Boards().ForceRefreshAvailableBoards();
        model->NotifyChanges();
    }
    OnUpdateChallengeNotifications.Raise();
    AppManagers::InGameNotifications().RemoveNotification(InGameNotificationsHelper::NewChallengeAccessNotification(id),
                                                          UINotificationType::Generic);
}

bool ChallengeManager::IncreaseChallengeGroup(ChallengeInstanceData& instanceData) {
    ChallengeModel* model = Model();
    if (!model || !model->IncreaseGroup(instanceData))
        return false;
    const int multiplier = AppManagers::ScoreMultiplier().BaseMultiplier();
    const Shared<ChallengeDataCollection> data = GameData();
    const Shared<ChallengeData> challenge = data ? data->GetById(instanceData.ChallengeID) : nullptr;
    if (challenge && multiplier != instanceData.MultiplierOnStart) {
        const MultiplierMapping mapping = challenge->GetRequirementsMultiplier(multiplier);
        bool rescaled = false;
        for (const Shared<RewardTierData>& tier : instanceData.RewardTiers)
            if (tier && tier->GroupId >= instanceData.LastSeenGroupId && tier->OriginalRequiredScore >= 1) {
                tier->RequiredScore = GetRoundedScoreRequirement(
                    tier->OriginalRequiredScore, mapping.RequirementsMultiplier, mapping.MultiplierRounding);
                rescaled = true;
            }
        if (rescaled) {
            instanceData.MultiplierOnStart = multiplier;
            model->SetRewardsScore(instanceData, mapping.RequirementsMultiplier, mapping.MultiplierRounding);
        }
    }
    OnChallengeGroupUpdated.Raise(GetChallenge(instanceData.ChallengeID));
    return true;
}

void ChallengeManager::SkipStage(const Shared<Currency>& skipPrice, const Delegate<PurchaseEventData>& purchaseCallback,
                                 Shared<ChallengeInstanceData> challenge, ShortfallOffer shortfall) {
    if (!skipPrice || !AppManagers::Profiles().Current)
        return;
    // The stage opens with the charge or nothing is charged: the instance must still be the profile's own (a refresh
    // of the game data may have dropped or rebuilt it) and have a stage after the one it is in.
    const auto canOpen = [this, &challenge] {
        return challenge && GetChallenge(challenge->ChallengeID) == challenge &&
               challenge->LastSeenGroupId < challenge->GetHighestGroupId();
    };
    // An ad price has been paid by the video: no currency is charged for it.
    const PurchaseEventData result =
        AppManagers::Shop().Pay({.Price = skipPrice->IsAdCost() ? Currency{} : *skipPrice,
                                 .CanHappen = canOpen,
                                 .Act = [this, &challenge] { IncreaseChallengeGroup(*challenge); },
                                 .Shortfall = std::move(shortfall)});
    if (purchaseCallback)
        purchaseCallback(result);
}

Shared<RewardTierData> ChallengeManager::GetTierFromInstance(const ChallengeInstanceData& challengeInstance,
                                                             const RewardTierData& tierData) const {
    for (const Shared<RewardTierData>& tier : challengeInstance.RewardTiers)
        if (tier && tier->Equals(tierData))
            return tier;
    return nullptr;
}

bool ChallengeManager::HasUnclaimedExclusiveRewards(const ChallengeInstanceData& instanceData) const {
    const auto exclusive = [](const ChallengeInstanceData& instance) {
        return std::ranges::any_of(instance.GetCurrentRewards(),
                                   [](const auto& tier) { return tier && tier->State == RewardState::Unclaimed; });
    };
    if (exclusive(instanceData) || (!IsRunning(instanceData) && HasUnclaimedEliteTier(instanceData)))
        return true;
    const Instance related = GetChallenge(instanceData.RelatedChallenge);
    return related && related.get() != &instanceData && exclusive(*related);
}

EliteChallengeStatus ChallengeManager::GetEliteChallengeStatus(const ChallengeInstanceData& instanceData) const {
    if (!instanceData.EliteChallenge)
        return EliteChallengeStatus::Ineligible;
    if (instanceData.EliteChallenge->Participating)
        return EliteChallengeStatus::Joined;
    return instanceData.EliteChallenge->Unlocked ? EliteChallengeStatus::Eligible : EliteChallengeStatus::Ineligible;
}

bool ChallengeManager::GetEliteChallengeEligibility(const ChallengeInstanceData& instanceData) const {
    return instanceData.EliteChallenge && instanceData.EliteChallenge->Unlocked;
}

int ChallengeManager::GetRequiredEliteScore(const ChallengeInstanceData& instanceData) const {
    return instanceData.EliteChallenge ? instanceData.EliteChallenge->UnlockingValue : -1;
}

void ChallengeManager::JoinEliteChallenges(const Instance& instanceData) {
    if (ChallengeModel* model = Model(); instanceData && model && model->JoinEliteChallenges(*instanceData))
        OnEliteChallengeJoined.Raise(instanceData);
}

void ChallengeManager::TryUnlockEliteReward(ChallengeInstanceData& instanceData) {
    ChallengeModel* model = Model();
    const Shared<EliteChallengeInstanceData>& elite = instanceData.EliteChallenge;
    if (!model || !elite || !elite->Participating)
        return;
    for (int index = static_cast<int>(elite->RewardTiers.size()) - 1; index >= 0; --index)
        if (const auto& tier = elite->RewardTiers[index]; tier && tier->RequiredScore <= instanceData.CurrentScore) {
            model->UnlockEliteReward(instanceData, index);
            return;
        }
}

namespace {

/// The first running challenge's reward, in tier and entry order, that `matches`.
Shared<RewardItemData> FindReward(const ChallengeManager::Instances& running,
                                  const std::function<bool(const RewardItemData&)>& matches,
                                  ChallengeManager::Instance& rewardChallenge) {
    rewardChallenge = nullptr;
    for (const ChallengeManager::Instance& instance : running)
        for (const Shared<RewardTierData>& tier : instance->RewardTiers) {
            if (!tier)
                continue;
            for (const Shared<RewardWithFallback>& entry : tier->Rewards) {
                Shared<RewardItemData> reward = entry ? RewardsManager::GetAvailableReward(*entry) : nullptr;
                if (reward && matches(*reward)) {
                    rewardChallenge = instance;
                    return reward;
                }
            }
        }
    return nullptr;
}

} // namespace

Shared<RewardItemData> ChallengeManager::FindCharacterReward(const CharacterOutfitIdentifier& characterOutfit,
                                                             Instance& rewardChallenge) const {
    return FindReward(
        GetActiveChallenges(),
        [&](const RewardItemData& reward) {
            return reward.IsCharacter() && reward.GetCharacterOutfitId() == characterOutfit;
        },
        rewardChallenge);
}

Shared<RewardItemData> ChallengeManager::FindBoardReward(const BoardUpgradeIdentifier& boardUpgrade,
                                                         Instance& rewardChallenge) const {
    return FindReward(
        GetActiveChallenges(),
        [&](const RewardItemData& reward) { return reward.IsBoard() && reward.GetBoardUpgradeId() == boardUpgrade; },
        rewardChallenge);
}

bool ChallengeManager::IsChallengeRewardCharacter(std::string_view characterId, std::string_view outfitId,
                                                  Instance& challenge) const {
    return FindCharacterReward(CharacterOutfitIdentifier::FromIDs(std::string(characterId), std::string(outfitId)),
                               challenge) != nullptr;
}

bool ChallengeManager::IsChallengeRewardBoard(std::string_view boardId, std::string_view upgradeId,
                                              Instance& challenge) const {
    return FindBoardReward(BoardUpgradeIdentifier::FromIDs(std::string(boardId), std::string(upgradeId)), challenge) !=
           nullptr;
}

const Type& ChallengeManager::ChallengeColorSchemaType() {
    static const Type& type = TypeOf<ChallengeWidgetColorSchema>();
    return type;
}

} // namespace VORN::Tarnox
