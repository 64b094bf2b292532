#pragma once

#include "core/Event.h"
#include "core/FunctionRef.h"
#include "records/profile/ModelBase.h"

namespace VORN::Tarnox {

class AchievementsModel;
class AdPlacementsModel;
class BoardsInventoryModel;
class CalendarModel;
class ChallengeModel;
class CharacterHuntModel;
class CharactersInventoryModel;
class CloudSyncModel;
class DataConsentModel;
class IdentityModel;
class InGameNotificationsModel;
class LootRolledModel;
class MissionsModel;
class ModelStreamers;
class RateAppModel;
class RewardedPopupModel;
class SeasonHuntModel;
class SettingsModel;
class ShopModel;
class TopRunModel;
class TrophiesModel;
class TutorialModel;
class UISeenModel;
class UpgradesModel;
class UserStatsModel;
class WalletModel;
class WalletOnRunModel;
class WordHuntModel;

/// A player's whole profile: one of each model, never empty. This header only names them; include the one you use.
class ProfileModel {
public:
    /// Every model at its defaults.
    ProfileModel();

    /// In the order of the fields below, which is also that of listening, patching, merging and the cloud document.
    std::vector<Shared<ModelBase>> Models() const;
    /// Offers each model to `read`, and takes what it returns in its place, unless that is empty.
    void ReplaceModels(FunctionRef<Shared<ModelBase>(const ModelBase& current)> read);

    /// Registers every stored version of every model.
    static void AddStreamers(ModelStreamers& streamers);

    /// Pays out what an interrupted run had saved.
    void ApplyOnRunWallet();
    bool IsPayee() const;
    bool AllowsSocialRewards() const;
    /// After a run: uses up a run of every trial item and drops what has expired. When the selected character or board
    /// went with them, it raises `OnSelectedCharacterExpired` or `OnSelectedBoardExpired`, on which the crew selects
    /// the last one that the player owns.
    void ConsumeExpirable();

    Shared<WalletModel> Wallet;
    Shared<DataConsentModel> DataConsent;
    Shared<SettingsModel> Settings;
    Shared<UserStatsModel> Stats;
    Shared<IdentityModel> Identity;
    Shared<BoardsInventoryModel> Boards;
    Shared<CharactersInventoryModel> Characters;
    Shared<MissionsModel> Missions;
    Shared<AchievementsModel> Achievements;
    Shared<TrophiesModel> Trophies;
    Shared<TopRunModel> TopRun;
    Shared<ChallengeModel> Challenge;
    Shared<SeasonHuntModel> SeasonHunt;
    Shared<WordHuntModel> WordHunt;
    Shared<CharacterHuntModel> CharacterHunt;
    Shared<TutorialModel> Tutorial;
    Shared<InGameNotificationsModel> InGameNotifications;
    Shared<RateAppModel> RateApp;
    Shared<AdPlacementsModel> AdPlacement;
    Shared<RewardedPopupModel> RewardedPopups;
    Shared<UISeenModel> UISeen;
    Shared<ShopModel> Shop;
    Shared<UpgradesModel> Upgrades;
    Shared<CloudSyncModel> CloudSync;
    Shared<WalletOnRunModel> WalletOnRun;
    Shared<CalendarModel> Calendar;
    Shared<LootRolledModel> LootRolled;

    Event<> OnSelectedCharacterExpired;
    Event<> OnSelectedBoardExpired;
};

} // namespace VORN::Tarnox
