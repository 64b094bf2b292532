/*
 * Defines the interface through which the rest of the game reaches the sections of one set of game
 * data, without knowing the class that holds them. The section types are only declared, so a
 * change inside one does not rebuild every file that includes this header. The getters only read;
 * `RegisterReferences` is the one call that makes the record act on its sections.
 */
#pragma once

#include "core/Ref.h"

namespace VORN::Tarnox {

struct AchievementDataCollection;
struct AdPlacementsDataCollection;
struct AgeGroupsData;
struct BoardDataCollection;
struct CalendarDataCollection;
struct ChallengeDataCollection;
struct CharacterDataCollection;
struct CityDataCollection;
struct GeneralData;
struct HuntData;
struct LeaderboardsData;
struct LiveEventDataCollection;
struct LootBoxDataCollection;
struct LootTableDataCollection;
struct MailBoxData;
struct MissionsData;
struct NotificationsData;
struct PopupData;
struct ProductDataCollection;
struct PromotionDataCollection;
struct RewardedPopupDataCollection;
struct RunConfigurationData;
struct SchedulerData;
struct ShopData;
struct SpawnData;
struct TopRunData;
struct TrophyDataCollection;
struct UserIngameCommunicationData;

/// The sections of the game data; one that the data lacks is null. This header only names them: include the one that
/// you read.
class ITarnoxDataProvider {
public:
    // Virtual, so that a record can be destroyed through a pointer to this interface.
    virtual ~ITarnoxDataProvider() = default;

    // A new section needs a getter here, an override with its field and JSON key in
    // `TarnoxGameData`, and a forwarder in `GameDataManager`. The forwarders pass a null section
    // on as it is.
    virtual Shared<GeneralData> General() const = 0;
    virtual Shared<HuntData> Hunts() const = 0;
    virtual Shared<MissionsData> Missions() const = 0;
    virtual Shared<LootBoxDataCollection> LootBoxes() const = 0;
    virtual Shared<LootTableDataCollection> LootTables() const = 0;
    virtual Shared<CharacterDataCollection> Characters() const = 0;
    virtual Shared<BoardDataCollection> Boards() const = 0;
    virtual Shared<RunConfigurationData> RunConfiguration() const = 0;
    virtual Shared<ProductDataCollection> Products() const = 0;
    virtual Shared<ShopData> Shop() const = 0;
    // The type is qualified because the method has the same name: inside the class, a plain
    // `SpawnData` would mean the method.
    virtual Shared<Tarnox::SpawnData> SpawnData() const = 0;
    virtual Shared<CityDataCollection> Cities() const = 0;
    virtual Shared<AchievementDataCollection> Achievements() const = 0;
    virtual Shared<TrophyDataCollection> TrophySets() const = 0;
    virtual Shared<LiveEventDataCollection> LiveEvents() const = 0;
    virtual Shared<TopRunData> TopRun() const = 0;
    virtual Shared<LeaderboardsData> Leaderboards() const = 0;
    virtual Shared<SchedulerData> Scheduler() const = 0;
    virtual Shared<PromotionDataCollection> Promotions() const = 0;
    virtual Shared<NotificationsData> Notifications() const = 0;
    virtual Shared<AgeGroupsData> AgeGroups() const = 0;
    virtual Shared<RewardedPopupDataCollection> RewardedPopups() const = 0;
    virtual Shared<AdPlacementsDataCollection> AdPlacements() const = 0;
    virtual Shared<ChallengeDataCollection> Challenges() const = 0;
    virtual Shared<MailBoxData> MailBox() const = 0;
    virtual Shared<PopupData> Popups() const = 0;
    virtual Shared<UserIngameCommunicationData> IngameCommunication() const = 0;
    virtual Shared<CalendarDataCollection> Calendars() const = 0;

    /// Lets keys between records resolve against this one's sections.
    virtual void RegisterReferences() = 0;
};

} // namespace VORN::Tarnox
