/*
 * Maintains the notifications stored in the current profile and announces changes to the badges.
 * Triggers subscribed in `Initialize` lead either to a full gather or to the refresh of single
 * features, and most refreshes hand the manager to that feature's source. Reads and writes look up
 * the model anew through `Model` and leave the data alone without a profile. Changes are announced
 * through `TryToBroadcastChange`, which `_stopBroadcasting` silences during bulk work so that the
 * badges check once at the end.
 */
#include "meta/shared/badges/InGameNotificationsManager.h"

#include "content/gamedata/GameDataManager.h"
#include "meta/multipliers/ScoreMultiplierManager.h"
#include "profile/ProfileManager.h"
#include "profile/ProfileModel.h"
#include "records/AppCore.h"
#include "records/challenges/TopRunModel.h"
#include "records/menus/InGameNotificationsHelper.h"
#include "records/time/AppTime.h"

#include <optional>
#include <utility>

namespace VORN::Tarnox {

namespace {

using Helper = InGameNotificationsHelper;

DateTime Now() {
    return AppCore::Time().ClientTime();
}

} // namespace

void InGameNotificationsManager::Initialize(GameDataManager& gameData, ScoreMultiplierManager& multipliers,
                                            BadgeSources sources) {
    _sources = std::move(sources);
    _profiles.OnProfileLoaded.Add(this, &InGameNotificationsManager::HandleProfileLoaded);
    _profiles.OnProfileMerged.Add(this, &InGameNotificationsManager::HandleProfileLoaded);
    gameData.OnGameDataProcessed.Add(this, &InGameNotificationsManager::GatherNotifications);
    // Wires a source to one handler, so that its change reruns only what that handler covers and
    // not a full gather. It reads `_sources`, which must therefore be filled first.
    const auto watch = [this](const Shared<BadgeSource>& source, void (InGameNotificationsManager::*handler)()) {
        if (source)
            source->WatchBadges(*this, [this, handler] { (this->*handler)(); });
    };
    watch(_sources.Achievements, &InGameNotificationsManager::AddAchievementNotifications);
    multipliers.OnScoreMultiplierUpdated.Add(this, &InGameNotificationsManager::HandleChallengesChanged);
    watch(_sources.Challenges, &InGameNotificationsManager::HandleChallengesChanged);
    watch(_sources.Calendar, &InGameNotificationsManager::AddOrUpdateCalendarNotifications);
    watch(_sources.Missions, &InGameNotificationsManager::AddOrUpdateMissionsNotification);
}

void InGameNotificationsManager::Tell(const Shared<BadgeSource>& source) {
    if (source)
        source->TellBadges(*this);
}

InGameNotificationsModel* InGameNotificationsManager::Model() const {
    // Looked up at each call and not cached, since the current profile can be replaced; the raw
    // pointer is for immediate use only.
    const Shared<ProfileModel>& profile = _profiles.Current;
    return profile ? profile->InGameNotifications.get() : nullptr;
}

void InGameNotificationsManager::TryToBroadcastChange() {
    if (!_stopBroadcasting)
        OnChange.Raise();
}

void InGameNotificationsManager::HandleProfileLoaded(ProfileModel& profile) {
    GatherNotifications();
    // The old model must be released from the handler before `_topRunModel` is overwritten, or it
    // would go on triggering refreshes. When a merge brings the same model back, the remove and
    // add leave a single subscription.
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
    // The steps below may announce changes, and each announcement would make every badge query
    // again; the flag holds them back until the one call at the end.
    _stopBroadcasting = true;
    model->RemoveExpired(Now());
    model->RemoveAll([](const InGameNotificationInstance& instance) {
        return Helper::IsStoreNotificationPath(instance.Path) || instance.Path.empty();
    });
    // Removed ahead of the achievement source's run, so that one the source no longer adds
    // disappears.
    model->RemoveAll([](const InGameNotificationInstance& instance) {
        return Helper::IsAchievementNotificationPath(instance.Path) || instance.Path.empty();
    });
    AddAchievementNotifications();
    AddCharacterNotifications();
    AddBoardNotifications();
    // Must follow characters and boards: the main badges depend on the unseen notifications that
    // those two steps have just left in the model.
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
        // Tested before the expiration is overwritten below. Take one seen and expired at 10:00,
        // renewed at 11:00 until 12:00: it is unseen here, then gets the new end. With the order
        // reversed it would no longer count as expired and would keep its seen mark.
        if (instance->IsExpired(Now())) {
            instance->Unsee();
            model->NotifyChanges();
            TryToBroadcastChange();
        }
    } else {
        instance = New<InGameNotificationInstance>();
        instance->Path = id;
        instance->Type = type;
        // Set only on creation; a later call with another `canBeSeen` leaves an existing
        // notification as it was.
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
    // Raised even when nothing matched or no profile is loaded.
    TryToBroadcastChange();
}

void InGameNotificationsManager::RefreshPermanentNotification(const std::string& id, UINotificationType type,
                                                              bool isVisible, bool canBeSeen) {
    // Repeating a visible call announces nothing while the notification stands unexpired, whereas
    // each hidden call announces a change unless announcements are held back.
    if (isVisible)
        AddOrUpdateNotification(id, type, DateTime(), canBeSeen);
    else
        RemoveNotification(id, type);
}

Shared<InGameNotificationInstance> InGameNotificationsManager::GetNotification(const std::string& id,
                                                                               UINotificationType type) const {
    // Asks with seen ones included, so a seen notification is found and updated rather than added
    // a second time. The move takes from a temporary vector of references; the model keeps its
    // own.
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
    // Whether one counts as seen is asked with the filter, not for the notification as a whole.
    // The result holds its own references, so callers can change the model while walking it.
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
    // Silent per item, then one announcement for the list, also when it is empty.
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

void InGameNotificationsManager::RemoveNotifications(FunctionRef<bool(const InGameNotificationInstance&)> which) {
    if (InGameNotificationsModel* model = Model())
        model->RemoveAll(which);
}

template <class Item>
std::optional<DateTime> InGameNotificationsManager::FirstEventBadgeEnd(const Item& item, bool owned) const {
    // Pointers to the members avoid copying the shared references. The order is the precedence:
    // once a source decides, the later ones are not asked.
    for (const Shared<BadgeSource>* source : {&_sources.SeasonHunt, &_sources.LiveEvents, &_sources.Challenges}) {
        if (!*source)
            continue;
        if (const ItemBadgeTime time = (*source)->EventBadgeOn(item, owned); time.Decides)
            return time.Until;
    }
    return std::nullopt;
}

std::optional<DateTime> InGameNotificationsManager::EventBadgeEnd(const CharacterData& character, bool owned) const {
    return FirstEventBadgeEnd(character, owned);
}

std::optional<DateTime> InGameNotificationsManager::EventBadgeEnd(const BoardData& board, bool owned) const {
    return FirstEventBadgeEnd(board, owned);
}

// The sources.

void InGameNotificationsManager::ShowUnreadMail(int unread) {
    InGameNotificationsModel* model = Model();
    if (!model)
        return;
    // All mail notifications go first, since they are numbered and not tied to a mail: going from
    // 3 unread to 1 must drop indexes 1 and 2 and leave index 0.
    model->RemoveAll([](const InGameNotificationInstance& instance) {
        return Helper::IsMailNotificationPath(instance.Path) || instance.Path.empty();
    });
    // The earlier value is kept and restored, not simply set to false, so a call made during a
    // gather does not end the gather's silence.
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
    Tell(_sources.Calendar);
}

void InGameNotificationsManager::AddOrUpdateMissionsNotification() {
    Tell(_sources.Missions);
}

void InGameNotificationsManager::AddDailyEventNotification() {
    Tell(_sources.LiveEvents);
}

void InGameNotificationsManager::AddChallengesNotifications() {
    Tell(_sources.Challenges);
}

void InGameNotificationsManager::AddAchievementNotifications() {
    Tell(_sources.Achievements);
}

void InGameNotificationsManager::RefreshTopRunNotification() {
    const Shared<ProfileModel>& profile = _profiles.Current;
    // Without a profile or Top Run model the badge stays as it was; otherwise the reward flag both
    // shows and removes it.
    if (profile && profile->TopRun)
        RefreshPermanentNotification(Helper::TopRunUnclaimedReward(), UINotificationType::Generic,
                                     profile->TopRun->HasUnclaimedReward, true);
}

void InGameNotificationsManager::AddCharacterNotifications() {
    Tell(_sources.Characters);
}

void InGameNotificationsManager::AddBoardNotifications() {
    Tell(_sources.Boards);
}

void InGameNotificationsManager::RefreshMainNotification(std::string_view category, const std::string& mainPath) {
    InGameNotificationsModel* model = Model();
    if (!model)
        return;
    bool unseen = false;
    for (const Shared<InGameNotificationInstance>& instance : model->CurrentNotifications)
        unseen = unseen || (instance->Path.starts_with(category) && !instance->Seen());
    // Removed and added anew, since `AddOrUpdateNotification` would leave the seen mark on an
    // unexpired one. With nothing unseen, the removal is the final state.
    RemoveNotification(mainPath, UINotificationType::Generic);
    if (unseen)
        AddOrUpdateNotification(mainPath, UINotificationType::Generic, DateTime(), true);
}

void InGameNotificationsManager::AddMeMainNotifications() {
    RefreshMainNotification(Helper::CategoryCharacters, Helper::MeCharactersMainPath());
    RefreshMainNotification(Helper::CategoryBoards, Helper::MeBoardsMainPath());
}

void InGameNotificationsManager::AddFreeLootboxNotifications() {
    Tell(_sources.FreeGifts);
}

void InGameNotificationsManager::AddSeasonHuntNotifications() {
    Tell(_sources.SeasonHunt);
}

void InGameNotificationsManager::AddPromotionNotifications() {
    Tell(_sources.Promotions);
}

} // namespace VORN::Tarnox
