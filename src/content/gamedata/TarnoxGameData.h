/*
 * Keeps each section as a shared pointer that deserialization fills, and hands it out through the
 * provider interface. A record is first read from JSON, then tested with `HasNullData`, and only
 * then installed and its keys registered. There are no setters, so the set of sections stays as it
 * was read. The sections themselves are not const, however, so a change made through one pointer
 * is seen by everyone who holds that section.
 */
#pragma once

#include "content/gamedata/ITarnoxDataProvider.h"
#include "core/Type.h"

namespace VORN::Tarnox {

/// One whole set of game data, as read from JSON. Each member's key is also the name of a delivered object.
class TarnoxGameData final : public ITarnoxDataProvider {
public:
    // Each getter returns a copy of the pointer, so a section that a caller holds stays alive
    // after the record is replaced. Such a caller goes on reading the old data until it asks
    // again.
    Shared<GeneralData> General() const override { return _general; }
    Shared<HuntData> Hunts() const override { return _hunts; }
    Shared<MissionsData> Missions() const override { return _missions; }
    Shared<LootBoxDataCollection> LootBoxes() const override { return _lootBoxes; }
    Shared<LootTableDataCollection> LootTables() const override { return _lootTables; }
    Shared<CharacterDataCollection> Characters() const override { return _characters; }
    Shared<BoardDataCollection> Boards() const override { return _boards; }
    Shared<RunConfigurationData> RunConfiguration() const override { return _runConfiguration; }
    Shared<ProductDataCollection> Products() const override { return _products; }
    Shared<ShopData> Shop() const override { return _shop; }
    // Qualified for the same reason as in the interface: the method hides the type's name within
    // the class.
    Shared<Tarnox::SpawnData> SpawnData() const override { return _spawnData; }
    Shared<CityDataCollection> Cities() const override { return _cities; }
    Shared<AchievementDataCollection> Achievements() const override { return _achievements; }
    Shared<TrophyDataCollection> TrophySets() const override { return _trophySets; }
    Shared<LiveEventDataCollection> LiveEvents() const override { return _liveEvents; }
    Shared<TopRunData> TopRun() const override { return _topRun; }
    Shared<LeaderboardsData> Leaderboards() const override { return _leaderboards; }
    Shared<SchedulerData> Scheduler() const override { return _scheduler; }
    Shared<PromotionDataCollection> Promotions() const override { return _promotions; }
    Shared<NotificationsData> Notifications() const override { return _notifications; }
    Shared<AgeGroupsData> AgeGroups() const override { return _ageGroups; }
    Shared<RewardedPopupDataCollection> RewardedPopups() const override { return _rewardedPopups; }
    Shared<AdPlacementsDataCollection> AdPlacements() const override { return _adPlacements; }
    Shared<ChallengeDataCollection> Challenges() const override { return _challenges; }
    Shared<MailBoxData> MailBox() const override { return _mailBox; }
    Shared<PopupData> Popups() const override { return _popups; }
    Shared<UserIngameCommunicationData> IngameCommunication() const override { return _communicationData; }
    Shared<CalendarDataCollection> Calendars() const override { return _calendars; }

    // Needs the sections tested by `HasNullData` to be present.
    void RegisterReferences() override;
    /// A section that the game cannot do without is missing; such data must not be installed.
    bool HasNullData() const {
        // These are just the sections that `RegisterReferences` dereferences. Data without
        // "general" or "hunts" still passes, and the getter then returns null, so readers of the
        // other sections have to allow for that.
        return !_lootBoxes || !_lootTables || !_characters || !_products || !_shop || !_scheduler || !_challenges;
    }

private:
    // The reflection block in the source file binds the private fields below. A field without an
    // entry there stays null, since nothing else in the class writes to it.
    VORN_REFLECTED;

    Shared<GeneralData> _general;
    Shared<HuntData> _hunts;
    Shared<MissionsData> _missions;
    Shared<LootBoxDataCollection> _lootBoxes;
    Shared<LootTableDataCollection> _lootTables;
    Shared<CharacterDataCollection> _characters;
    Shared<BoardDataCollection> _boards;
    Shared<RunConfigurationData> _runConfiguration;
    Shared<ProductDataCollection> _products;
    Shared<ShopData> _shop;
    Shared<Tarnox::SpawnData> _spawnData;
    Shared<CityDataCollection> _cities;
    Shared<AchievementDataCollection> _achievements;
    Shared<TrophyDataCollection> _trophySets;
    Shared<LiveEventDataCollection> _liveEvents;
    Shared<TopRunData> _topRun;
    Shared<LeaderboardsData> _leaderboards;
    Shared<SchedulerData> _scheduler;
    Shared<PromotionDataCollection> _promotions;
    Shared<NotificationsData> _notifications;
    Shared<AgeGroupsData> _ageGroups;
    Shared<RewardedPopupDataCollection> _rewardedPopups;
    Shared<AdPlacementsDataCollection> _adPlacements;
    Shared<ChallengeDataCollection> _challenges;
    Shared<MailBoxData> _mailBox;
    Shared<PopupData> _popups;
    // Named unlike its getter, `IngameCommunication`, and its key, "userIngameCommunication".
    Shared<UserIngameCommunicationData> _communicationData;
    Shared<CalendarDataCollection> _calendars;
};

} // namespace VORN::Tarnox
