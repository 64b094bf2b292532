#pragma once

#include "content/gamedata/ITarnoxDataProvider.h"
#include "core/Event.h"

#include <string>

namespace VORN::Tarnox {

struct GameDataReferenceGroup;

/// Holds the installed game data for the life of the process, and hands its sections to every feature. Before one is
/// installed `General`, `AgeGroups` and `IngameCommunication` are null, and the others throw. Main thread only.
class GameDataManager {
public:
    static GameDataManager& Instance();
    /// Forgets the record and the listeners.
    static void Free() { Instance() = {}; }

    /// Replaces the record, and registers its keys.
    void SetDataObject(Shared<ITarnoxDataProvider> dataObject, std::string dataHash, bool isRemoteData);
    const Shared<ITarnoxDataProvider>& DataObject() const { return _dataObject; }
    bool HasDataObject() const { return _dataObject != nullptr; }

    Shared<GeneralData> General() const { return _dataObject ? _dataObject->General() : nullptr; }
    Shared<HuntData> Hunts() const { return _dataObject->Hunts(); }
    Shared<MissionsData> Missions() const { return _dataObject->Missions(); }
    Shared<LootBoxDataCollection> LootBoxes() const { return _dataObject->LootBoxes(); }
    Shared<LootTableDataCollection> LootTables() const { return _dataObject->LootTables(); }
    Shared<CharacterDataCollection> Characters() const { return _dataObject->Characters(); }
    Shared<BoardDataCollection> Boards() const { return _dataObject->Boards(); }
    Shared<RunConfigurationData> RunConfiguration() const { return _dataObject->RunConfiguration(); }
    Shared<ProductDataCollection> Products() const { return _dataObject->Products(); }
    Shared<ShopData> Shop() const { return _dataObject->Shop(); }
    Shared<Tarnox::SpawnData> SpawnData() const { return _dataObject->SpawnData(); }
    Shared<CityDataCollection> Cities() const { return _dataObject->Cities(); }
    Shared<AchievementDataCollection> Achievements() const { return _dataObject->Achievements(); }
    Shared<TrophyDataCollection> TrophySets() const { return _dataObject->TrophySets(); }
    Shared<LiveEventDataCollection> LiveEvents() const { return _dataObject->LiveEvents(); }
    Shared<TopRunData> TopRun() const { return _dataObject->TopRun(); }
    Shared<LeaderboardsData> Leaderboards() const { return _dataObject->Leaderboards(); }
    Shared<SchedulerData> Scheduler() const { return _dataObject->Scheduler(); }
    Shared<PromotionDataCollection> Promotions() const { return _dataObject->Promotions(); }
    Shared<NotificationsData> Notifications() const { return _dataObject->Notifications(); }
    Shared<AgeGroupsData> AgeGroups() const { return _dataObject ? _dataObject->AgeGroups() : nullptr; }
    Shared<RewardedPopupDataCollection> RewardedPopups() const { return _dataObject->RewardedPopups(); }
    Shared<AdPlacementsDataCollection> AdPlacements() const { return _dataObject->AdPlacements(); }
    Shared<ChallengeDataCollection> Challenges() const { return _dataObject->Challenges(); }
    Shared<MailBoxData> MailBox() const { return _dataObject->MailBox(); }
    Shared<PopupData> Popups() const { return _dataObject->Popups(); }
    Shared<UserIngameCommunicationData> IngameCommunication() const {
        return _dataObject ? _dataObject->IngameCommunication() : nullptr;
    }
    Shared<CalendarDataCollection> Calendars() const { return _dataObject->Calendars(); }

    Event<> OnGameDataProcessed;   ///< Raised by the economy, after it has worked over the record.
    std::string GamedataHash;      ///< The key of the installed set.
    bool IsRemoteGamedata = false; ///< Whether the client manifest named a backend.
    std::vector<Shared<GameDataReferenceGroup>> GamedataReferences;

private:
    Shared<ITarnoxDataProvider> _dataObject;
};

} // namespace VORN::Tarnox
