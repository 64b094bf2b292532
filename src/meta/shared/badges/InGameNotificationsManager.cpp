#include "meta/shared/badges/InGameNotificationsManager.h"

#include "content/gamedata/GameDataManager.h"
#include "core/Text.h"
#include "meta/challenges/ChallengeManager.h"
#include "meta/crew/AvailableItems.h"
#include "meta/crew/BoardsManager.h"
#include "meta/crew/CharactersManager.h"
#include "meta/economy/ShopManager.h"
#include "meta/events/achievements/AchievementsManager.h"
#include "meta/events/calendars/CalendarManager.h"
#include "meta/events/live/LiveEventsManager.h"
#include "meta/events/missions/MissionsManager.h"
#include "meta/events/season/SeasonHuntManager.h"
#include "meta/multipliers/ScoreMultiplierManager.h"
#include "meta/scheduler/SchedulerManager.h"
#include "profile/ProfileManager.h"
#include "profile/ProfileModel.h"
#include "records/AppCore.h"
#include "records/AppManagers.h"
#include "records/challenges/ChallengeInstanceData.h"
#include "records/challenges/TopRunModel.h"
#include "records/crew/BoardsInventoryModel.h"
#include "records/crew/CharactersInventoryModel.h"
#include "records/economy/PromotionData.h"
#include "records/events/CalendarModel.h"
#include "records/menus/InGameNotificationsHelper.h"
#include "records/menus/UISeenModel.h"
#include "records/time/AppTime.h"
#include "services/accounts/AuthManager.h"

#include <charconv>
#include <optional>
#include <utility>

namespace VORN::Tarnox {

namespace {

using Helper = InGameNotificationsHelper;

DateTime Now() {
    return AppCore::Time().ClientTime();
}

} // namespace

void InGameNotificationsManager::Initialize() {
    ProfileManager& profiles = AppManagers::Profiles();
    profiles.OnProfileLoaded.Add(this, &InGameNotificationsManager::HandleProfileLoaded);
    profiles.OnProfileMerged.Add(this, &InGameNotificationsManager::HandleProfileLoaded);
    GameDataManager::Instance().OnGameDataProcessed.Add(this, &InGameNotificationsManager::GatherNotifications);
    AppManagers::Achievements().AchievementsStateSaved.Add(this,
                                                           &InGameNotificationsManager::AddAchievementNotifications);
    AppManagers::ScoreMultiplier().OnScoreMultiplierUpdated.Add(this,
                                                                &InGameNotificationsManager::HandleChallengesChanged);
    ChallengeManager& challenges = AppManagers::Challenges();
    challenges.OnEliteChallengeJoined.Add(this, &InGameNotificationsManager::HandleChallengesChanged);
    challenges.OnUpdateChallengeNotifications.Add(this, &InGameNotificationsManager::HandleChallengesChanged);
    AppManagers::Calendars().OnCalendarUpdate.Add(this, &InGameNotificationsManager::AddOrUpdateCalendarNotifications);
    AppManagers::Missions().OnProgressUpdated.Add(this, &InGameNotificationsManager::AddOrUpdateMissionsNotification);
}

InGameNotificationsModel* InGameNotificationsManager::Model() const {
    const Shared<ProfileModel>& profile = AppManagers::Profiles().Current;
    return profile ? profile->InGameNotifications.get() : nullptr;
}

void InGameNotificationsManager::TryToBroadcastChange() {
    if (!_stopBroadcasting)
        OnChange.Raise();
}

void InGameNotificationsManager::HandleProfileLoaded(ProfileModel& profile) {
    GatherNotifications();
    if (_topRunModel)
        _topRunModel->OnChanged.Remove(this, &InGameNotificationsManager::HandleTopRunChanged);
    _topRunModel = profile.TopRun;
    if (_topRunModel)
        _topRunModel->OnChanged.Add(this, &InGameNotificationsManager::HandleTopRunChanged);
}

void InGameNotificationsManager::HandleChallengesChanged() {
    AddDailyEventNotification();
    AddChallengesNotifications();
}

void InGameNotificationsManager::GatherNotifications() {
    InGameNotificationsModel* model = Model();
    if (!model)
        return;
    _stopBroadcasting = true;
    model->RemoveExpired(Now());
    model->RemoveAll([](const InGameNotificationInstance& instance) {
        return Helper::IsStoreNotificationPath(instance.Path) || instance.Path.empty();
    });
    model->RemoveAll([](const InGameNotificationInstance& instance) {
        return Helper::IsAchievementNotificationPath(instance.Path) || instance.Path.empty();
    });
    AddAchievementNotifications();
    AddCharacterNotifications();
    AddBoardNotifications();
    AddMeMainNotifications();
    AddFreeLootboxNotifications();
    AddSeasonHuntNotifications();
    RefreshTopRunNotification();
    HandleChallengesChanged();
    AddPromotionNotifications();
    AddOrUpdateMissionsNotification();
    _stopBroadcasting = false;
    TryToBroadcastChange();
}

void InGameNotificationsManager::AddOrUpdateNotification(const std::string& id, UINotificationType type,
                                                         DateTime expirationDate, bool canBeSeen) {
    InGameNotificationsModel* model = Model();
    if (!model)
        return;
    Shared<InGameNotificationInstance> instance = GetNotification(id, type);
    if (instance) {
        if (instance->IsExpired(Now())) {
            instance->Unsee();
            model->NotifyChanges();
            TryToBroadcastChange();
        }
    } else {
        instance = New<InGameNotificationInstance>();
        instance->Path = id;
        instance->Type = type;
        instance->CanBeSeen = canBeSeen;
        instance->CreationTime = Now();
        model->AddNotification(instance);
        TryToBroadcastChange();
    }
    if (instance->Expiration != expirationDate) {
        instance->Expiration = expirationDate;
        model->NotifyChanges();
    }
}

void InGameNotificationsManager::RemoveNotification(const std::string& id, UINotificationType type) {
    if (InGameNotificationsModel* model = Model())
        model->Remove(id, type);
    TryToBroadcastChange();
}

void InGameNotificationsManager::RefreshPermanentNotification(const std::string& id, UINotificationType type,
                                                              bool isVisible, bool canBeSeen) {
    if (isVisible)
        AddOrUpdateNotification(id, type, DateTime(), canBeSeen);
    else
        RemoveNotification(id, type);
}

Shared<InGameNotificationInstance> InGameNotificationsManager::GetNotification(const std::string& id,
                                                                               UINotificationType type) const {
    for (Shared<InGameNotificationInstance>& instance : GetNotifications(id, true))
        if (instance->Type == type)
            return std::move(instance);
    return nullptr;
}

std::vector<Shared<InGameNotificationInstance>> InGameNotificationsManager::GetNotifications(std::string_view filter,
                                                                                             bool includeSeen) const {
    std::vector<Shared<InGameNotificationInstance>> found;
    const InGameNotificationsModel* model = Model();
    if (!model || filter.empty())
        return found;
    for (const Shared<InGameNotificationInstance>& instance : model->CurrentNotifications)
        if (FilterMatchesPath(filter, instance->Path) && (includeSeen || !instance->IsPartiallySeen(filter)))
            found.push_back(instance);
    return found;
}

void InGameNotificationsManager::ClearNotification(InGameNotificationInstance& instance, bool doNotify) {
    if (InGameNotificationsModel* model = Model())
        model->MarkAsSeen(instance);
    if (doNotify)
        TryToBroadcastChange();
}

void InGameNotificationsManager::ClearNotifications(const std::string& nodePath) {
    ClearNotifications(GetNotifications(nodePath, false));
}

void InGameNotificationsManager::ClearNotifications(
    const std::vector<Shared<InGameNotificationInstance>>& notifications) {
    for (const Shared<InGameNotificationInstance>& instance : notifications)
        ClearNotification(*instance, false);
    TryToBroadcastChange();
}

bool InGameNotificationsManager::IsNotificationActive(std::string_view nodePath, bool includeSeen) const {
    return !nodePath.empty() && !GetNotifications(nodePath, includeSeen).empty();
}

bool InGameNotificationsManager::FilterMatchesPath(std::string_view filter, std::string_view path) {
    return Helper::FilterMatchesPath(filter, path);
}

// The sources.

void InGameNotificationsManager::ShowUnreadMail(int unread) {
    InGameNotificationsModel* model = Model();
    if (!model)
        return;
    model->RemoveAll([](const InGameNotificationInstance& instance) {
        return Helper::IsMailNotificationPath(instance.Path) || instance.Path.empty();
    });
    const bool wasStopped = std::exchange(_stopBroadcasting, true);
    for (int index = 0; index < unread; ++index)
        AddMailNotification(index);
    _stopBroadcasting = wasStopped;
    TryToBroadcastChange();
}

void InGameNotificationsManager::AddMailNotification(int index) {
    AddOrUpdateNotification(Helper::MailNotificationPath(index), UINotificationType::Generic, DateTime(), true);
}

void InGameNotificationsManager::AddOrUpdateCalendarNotifications() {
    const CalendarManager& calendars = AppManagers::Calendars();
    const Shared<CalendarInstanceData> calendar = calendars.GetActiveCalendar();
    if (!calendar)
        return;
    RefreshPermanentNotification(Helper::CalendarDailyGiftUnclaimed(), UINotificationType::Generic,
                                 !calendars.IsDailyGiftCollected(*calendar), true);
    RefreshPermanentNotification(Helper::CalendarMegaRewardUnclaimed(), UINotificationType::Generic,
                                 calendar->HasUnclaimedMegaReward(), true);
}

void InGameNotificationsManager::AddOrUpdateMissionsNotification() {
    InGameNotificationsModel* model = Model();
    if (!model)
        return;
    const int unclaimed = std::max(0, AppManagers::Missions().UnclaimedCompletedMissions());
    for (int index = 0; index < unclaimed; ++index)
        AddOrUpdateNotification(Helper::MissionCompletedNotification(index), UINotificationType::Generic, DateTime(),
                                true);
    // Every index from the count up goes, so that the badge never counts a mission already claimed.
    const std::string prefix =
        Helper::BuildNotificationPath({Helper::CategoryMissions, Helper::NodeMissionCompleted, ""});
    model->RemoveAll([&](const InGameNotificationInstance& instance) {
        if (instance.Type != UINotificationType::Generic || !instance.Path.starts_with(prefix))
            return false;
        const std::string_view number = std::string_view(instance.Path).substr(prefix.size());
        int index = 0;
        const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), index);
        return error == std::errc() && end == number.data() + number.size() && index >= unclaimed;
    });
    TryToBroadcastChange();
}

void InGameNotificationsManager::AddDailyEventNotification() {
    const Shared<LiveEventInstance> dailyEvent = AppManagers::LiveEvents().GetActiveDailyEvent();
    const Shared<ProfileModel>& profile = AppManagers::Profiles().Current;
    if (dailyEvent && profile && dailyEvent->EventId != profile->UISeen->LastSeenDailyEvent)
        AddOrUpdateNotification(Helper::NewDailyEventNotification(), UINotificationType::Generic, DateTime(), true);
}

void InGameNotificationsManager::AddChallengesNotifications() {
    InGameNotificationsModel* model = Model();
    if (!model)
        return;
    model->RemoveAll([](const InGameNotificationInstance& instance) {
        return Helper::IsChallengeNotificationPath(instance.Path) || instance.Path.empty();
    });
    const ChallengeManager& manager = AppManagers::Challenges();
    const std::vector<Shared<ChallengeInstanceData>> challenges = manager.GetAllChallenges();
    const DateTime now = Now();
    const auto namedAsRelatedBy = [&](const ChallengeInstanceData& challenge) -> Shared<ChallengeInstanceData> {
        for (const Shared<ChallengeInstanceData>& other : challenges)
            if (other.get() != &challenge && !other->RelatedChallenge.empty() &&
                other->RelatedChallenge == challenge.ChallengeID)
                return other;
        return nullptr;
    };
    for (const Shared<ChallengeInstanceData>& challenge : challenges) {
        const Shared<ChallengeInstanceData> relatedBy = namedAsRelatedBy(*challenge);
        if (manager.DoesPlayerQualify(*challenge) && challenge->IsRunning(now) && !relatedBy && !challenge->MarkAsSeen)
            AddOrUpdateNotification(Helper::NewChallengeAccessNotification(challenge->ChallengeID),
                                    UINotificationType::Generic, DateTime(), true);
        if (challenge->HasUnclaimedExclusiveReward() && relatedBy && relatedBy->HasUnclaimedExclusiveReward())
            continue;
        const bool action = challenge->HasUnclaimedExclusiveReward() ||
                            (challenge->HasUnclaimedEliteReward() && !challenge->IsRunning(now)) ||
                            manager.IsEliteEligible(*challenge);
        if (action)
            AddOrUpdateNotification(Helper::ChallengeActionPath(challenge->ChallengeID), UINotificationType::Generic,
                                    DateTime(), false);
    }
    TryToBroadcastChange();
}

void InGameNotificationsManager::AddAchievementNotifications() {
    const AchievementsManager& achievements = AppManagers::Achievements();
    for (const Shared<Achievement>& achievement : achievements.AllAchievements())
        if (achievement->IsGoalReached() && !achievements.IsAchievementCompleted(*achievement))
            AddOrUpdateNotification(achievement->NotificationPath(), UINotificationType::Generic, DateTime(), true);
}

void InGameNotificationsManager::RefreshTopRunNotification() {
    const Shared<ProfileModel>& profile = AppManagers::Profiles().Current;
    if (profile && profile->TopRun)
        RefreshPermanentNotification(Helper::TopRunUnclaimedReward(), UINotificationType::Generic,
                                     profile->TopRun->HasUnclaimedReward, true);
}

void InGameNotificationsManager::AddCharacterNotifications() {
    for (const Shared<AvailableCharacter>& character : AppManagers::Characters().GetAvailableCharacters())
        RefreshNotifications(*character);
}

void InGameNotificationsManager::AddBoardNotifications() {
    for (const Shared<AvailableBoard>& board : AppManagers::Boards().GetAvailableBoards())
        RefreshNotifications(*board);
}

namespace {

/// Until when an event, a season or a challenge puts its badge on an item; nothing when none does.
std::optional<DateTime> EventBadgeEnd(const SkinnableItemData& item, bool seasonReward, bool eventItem,
                                      std::string_view eventId, bool owned) {
    if (seasonReward) {
        const Shared<SeasonHunt>& hunt = AppManagers::SeasonHunt().CurrentSeasonHunt;
        return hunt ? hunt->TimeSlot.EndTime : DateTime();
    }
    const LiveEventsManager& events = AppManagers::LiveEvents();
    if (eventItem) {
        if (events.IsProductEvent(eventId) && owned)
            return std::nullopt;
        return events.GetTimeStatusForEvent(eventId).EndTime;
    }
    if (!owned)
        if (const Shared<ChallengeInstanceData> challenge = AppManagers::Challenges().GetChallengeForItem(item))
            return challenge->EndDate;
    return std::nullopt;
}

} // namespace

void InGameNotificationsManager::RefreshNotifications(const AvailableCharacter& character) {
    const CharacterData& data = *character.Data;
    for (const Shared<OutfitData>& outfit : data.Outfits) {
        const std::string path = Helper::OutfitNotification(data.ID, outfit->ID);
        if (character.IsOutfitOwned(outfit->ID))
            RemoveNotification(path, UINotificationType::Gift);
        else if (const Shared<ProductData> product = character.GetProduct(outfit->ID); product && product->IsFree())
            AddOrUpdateNotification(path, UINotificationType::Gift, DateTime(), true);
    }
    std::string eventId;
    const bool eventItem = AppManagers::LiveEvents().IsEventCharacter(data, eventId);
    if (const auto end = EventBadgeEnd(data, CharactersManager::IsSeasonHuntRewardCharacter(data.ID), eventItem,
                                       eventId, character.IsOwned()))
        AddOrUpdateNotification(Helper::CharacterNotification(data.ID), UINotificationType::Event, *end, true);
}

void InGameNotificationsManager::RefreshNotifications(const AvailableBoard& board) {
    const BoardData& data = *board.Data;
    for (const Shared<BoardUpgradeData>& upgrade : data.Upgrades) {
        const std::string path = Helper::BoardUpgradeNotification(data.ID, upgrade->ID);
        if (board.IsUpgradeOwned(upgrade->ID))
            RemoveNotification(path, UINotificationType::Gift);
        else if (const Shared<ProductData> product = board.GetProduct(upgrade->ID); product && product->IsFree())
            AddOrUpdateNotification(path, UINotificationType::Gift, DateTime(), true);
    }
    const std::string basePath = Helper::BoardUpgradeNotification(data.ID, DefaultSkinId);
    if (board.IsOwned())
        RemoveNotification(basePath, UINotificationType::Gift);
    else if (const Shared<ProductData> product = board.GetProduct(DefaultSkinId); product && product->IsFree())
        AddOrUpdateNotification(basePath, UINotificationType::Gift, DateTime(), true);
    std::string eventId;
    const bool eventItem = AppManagers::LiveEvents().IsEventBoard(data, eventId);
    if (const auto end =
            EventBadgeEnd(data, BoardsManager::IsSeasonHuntRewardBoard(data.ID), eventItem, eventId, board.IsOwned()))
        AddOrUpdateNotification(Helper::BoardNotification(data.ID), UINotificationType::Event, *end, true);
}

void InGameNotificationsManager::RefreshMainNotification(std::string_view category, const std::string& mainPath) {
    InGameNotificationsModel* model = Model();
    if (!model)
        return;
    bool unseen = false;
    for (const Shared<InGameNotificationInstance>& instance : model->CurrentNotifications)
        unseen = unseen || (instance->Path.starts_with(category) && !instance->Seen());
    RemoveNotification(mainPath, UINotificationType::Generic);
    if (unseen)
        AddOrUpdateNotification(mainPath, UINotificationType::Generic, DateTime(), true);
}

void InGameNotificationsManager::AddMeMainNotifications() {
    RefreshMainNotification(Helper::CategoryCharacters, Helper::MeCharactersMainPath());
    RefreshMainNotification(Helper::CategoryBoards, Helper::MeBoardsMainPath());
}

void InGameNotificationsManager::AddFreeLootboxNotifications() {
    if (ShopManager::IsFreeLootBoxAvailable())
        AddOrUpdateNotification(Helper::FreeLootboxNotification(), UINotificationType::Generic, DateTime(), true);
    if (!ShopManager::HasCollectedFreeTokenBox() && !CharactersManager::AreAllRequiredTokensOwned()) {
        AddOrUpdateNotification(Helper::FreeTokenBoxGift(), UINotificationType::Generic, DateTime(), true);
        AddOrUpdateNotification(Helper::FreeTokenBoxMain(), UINotificationType::Generic, DateTime(), true);
    }
    const Shared<ProfileModel>& profile = AppManagers::Profiles().Current;
    if (AppManagers::Auth().IsConnectedToProvider(Auth::AuthProvider::Facebook) && profile &&
        profile->AllowsSocialRewards() && ShopManager::IsFacebookWeeklyGiftAvailable())
        AddOrUpdateNotification(Helper::WeeklyFacebookGift(), UINotificationType::Generic, DateTime(), true);
}

void InGameNotificationsManager::AddSeasonHuntNotifications() {
    InGameNotificationsModel* model = Model();
    if (!model)
        return;
    model->RemoveAll([](const InGameNotificationInstance& instance) {
        return Helper::IsSeasonHuntNotificationPath(instance.Path) || instance.Path.empty();
    });
    SeasonHuntManager& seasonHunt = AppManagers::SeasonHunt();
    seasonHunt.InitializeIfNotSet(false);
    const Shared<SeasonHunt>& hunt = seasonHunt.CurrentSeasonHunt;
    if (!hunt || !hunt->Data)
        return;
    for (const Shared<SeasonHuntTier>& tier : hunt->Tiers)
        if (tier->HasBeenUnlocked() && !tier->IsMainRewardClaimed())
            AddOrUpdateNotification(Helper::SeasonHuntRewardNotification(tier->TierIndex), UINotificationType::Generic,
                                    DateTime(), false);
}

void InGameNotificationsManager::AddPromotionNotifications() {
    const Shared<ProfileModel>& profile = AppManagers::Profiles().Current;
    if (!profile)
        return;
    const ShopManager& shop = AppManagers::Shop();
    for (const Shared<ScheduledPromotionData>& promotion : shop.GetActivePromotions()) {
        if (!promotion->PromotionData || promotion->PromotionData->ProductsData.empty())
            continue;
        const DateTime end = SchedulerManager::GetTimeSlotStatus(promotion->TimeSlotId).EndTime;
        for (const Shared<ProductData>& product : promotion->PromotionData->ProductsData) {
            for (const Shared<RewardItemData>& reward : product->Items) {
                if (reward->Type == RewardType::Character && !shop.IsProductOwned(*product)) {
                    const CharacterOutfitIdentifier id = reward->GetCharacterOutfitId();
                    AddOrUpdateNotification(Helper::OutfitNotification(id.Character, id.Outfit.empty()
                                                                                         ? DefaultSkinId
                                                                                         : std::string_view(id.Outfit)),
                                            UINotificationType::LimitedTimeOffer, end, true);
                } else if (reward->Type == RewardType::Hoverboard) {
                    const BoardUpgradeIdentifier id = reward->GetBoardUpgradeId();
                    AddOrUpdateNotification(
                        Helper::BoardUpgradeNotification(id.Board, id.Upgrade.empty() ? DefaultSkinId
                                                                                      : std::string_view(id.Upgrade)),
                        UINotificationType::LimitedTimeOffer, end, true);
                }
            }
            const Shared<RewardItemData> main = product->GetMainItem();
            const bool freeOutfit = product->ProductType == ProductType::Character && product->IsFree() && main &&
                                    !profile->Characters->HasOutfit(main->GetCharacterOutfitId());
            const bool freeBoard = product->ProductType == ProductType::Hoverboard && product->IsFree() && main &&
                                   !profile->Boards->HasBoardUpgrade(main->GetBoardUpgradeId());
            if (freeOutfit || freeBoard)
                AddOrUpdateNotification(Helper::OffersFreeNonConsumable(product->Id), UINotificationType::Generic,
                                        DateTime(), true);
        }
    }
}

} // namespace VORN::Tarnox
