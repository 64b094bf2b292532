#include "profile/ProfileModel.h"

#include "app/AppCore.h"
#include "app/AppManagers.h"
#include "app/data/RateAppModel.h"
#include "meta/challenges/data/ChallengeModel.h"
#include "meta/challenges/data/TopRunModel.h"
#include "meta/crew/BoardsManager.h"
#include "meta/crew/CharactersManager.h"
#include "meta/crew/data/BoardsInventoryModel.h"
#include "meta/crew/data/CharactersInventoryModel.h"
#include "meta/economy/data/LootRolledModel.h"
#include "meta/economy/data/RewardedPopupModel.h"
#include "meta/economy/data/ShopModel.h"
#include "meta/economy/data/WalletModel.h"
#include "meta/events/data/AchievementsModel.h"
#include "meta/events/data/CalendarModel.h"
#include "meta/events/data/CharacterHuntModel.h"
#include "meta/events/data/MissionsModel.h"
#include "meta/events/data/SeasonHuntModel.h"
#include "meta/events/data/TrophiesModel.h"
#include "meta/events/data/WordHuntModel.h"
#include "meta/menus/data/InGameNotificationsModel.h"
#include "meta/menus/data/UISeenModel.h"
#include "profile/models/IdentityModel.h"
#include "profile/models/SettingsModel.h"
#include "profile/models/UserStatsModel.h"
#include "profile/storage/ModelLocalStreamer.h"
#include "runner/flow/data/TutorialModel.h"
#include "runner/powers/data/UpgradesModel.h"
#include "services/ads/data/AdPlacementsModel.h"
#include "services/analytics/data/DataConsentModel.h"

namespace VORN::Tarnox {
namespace {

/// The one list of the models, in their order.
template <class Profile, class Visit>
void ForEachModel(Profile& p, Visit visit) {
    const auto each = [&](auto&... model) { (visit(model), ...); };
    each(p.Wallet, p.DataConsent, p.Settings, p.Stats, p.Identity, p.Boards, p.Characters, p.Missions, p.Achievements,
         p.Trophies, p.TopRun, p.Challenge, p.SeasonHunt, p.WordHunt, p.CharacterHunt, p.Tutorial,
         p.InGameNotifications, p.RateApp, p.AdPlacement, p.RewardedPopups, p.UISeen, p.Shop, p.Upgrades, p.CloudSync,
         p.WalletOnRun, p.Calendar, p.LootRolled);
}

} // namespace

ProfileModel::ProfileModel() {
    ForEachModel(*this, []<class T>(Shared<T>& model) { model = New<T>(); });
}

std::vector<Shared<ModelBase>> ProfileModel::Models() const {
    std::vector<Shared<ModelBase>> models;
    ForEachModel(*this, [&](const auto& model) { models.push_back(model); });
    return models;
}

void ProfileModel::ReplaceModels(FunctionRef<Shared<ModelBase>(const ModelBase& current)> read) {
    ForEachModel(*this, [&]<class T>(Shared<T>& model) {
        if (Shared<T> replacement = std::dynamic_pointer_cast<T>(read(*model)))
            model = std::move(replacement);
    });
}

void ProfileModel::AddStreamers(ModelStreamers& streamers) {
    streamers.AddDefault<WalletModel>(3).AddEntry<WalletModelV1>(1).AddEntry<WalletModelV2>(2);
    streamers.AddDefault<BoardsInventoryModel>(3).AddEntry<BoardsInventoryModelV1>(1).AddEntry<BoardsInventoryModelV2>(
        2);
    streamers.AddDefault<CharactersInventoryModel>(3)
        .AddEntry<CharactersInventoryModelV1>(1)
        .AddEntry<CharactersInventoryModelV2>(2);
    streamers.AddDefault<SeasonHuntModel>(2).AddEntry<SeasonHuntModelV1>(1);
    streamers.AddDefault<UpgradesModel>(2).AddEntry<UpgradesModelV1>(1);

    const ProfileModel defaults;
    ForEachModel(defaults, [&]<class T>(const Shared<T>& model) {
        if (!streamers.Has(*model))
            streamers.AddDefault<T>(1);
    });
}

void ProfileModel::ApplyOnRunWallet() {
    WalletOnRun->TransferTo(*Wallet);
    WalletOnRun->Clear();
}

bool ProfileModel::IsPayee() const {
    return Upgrades->HasModifierFor("doubleCoins") || Stats->TotalIAPs > 0;
}

bool ProfileModel::AllowsSocialRewards() const {
    return DataConsent->Region != "de";
}

void ProfileModel::ConsumeExpirable() {
    Characters->ConsumeCharacterUsage();
    Boards->ConsumeBoardUsage();
    const int64_t now = AppCore::Time().ClientUnixTime();
    Characters->CheckExpired(now);
    Boards->CheckExpired(now);

    if (!Characters->OwnsSelectedOutfit()) {
        AppManagers::Characters().ForceRebuildAvailableCharacters();
        AppManagers::Characters().SelectCharacter(std::exchange(Characters->LastPermanentSelectedCharacter, {}));
    }
    if (!Boards->OwnsSelectedBoard()) {
        AppManagers::Boards().ForceRebuildAvailableBoards();
        AppManagers::Boards().SelectBoard(std::exchange(Boards->LastPermanentSelectedBoard, "").value_or(""));
    }
}

} // namespace VORN::Tarnox
