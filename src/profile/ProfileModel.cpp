/*
 * Creates a player's models, lists them, replaces them and registers how they are stored, all by
 * running one visitor over the fields in a fixed order. A visitor gets the field itself, so it
 * sees the concrete model type and can assign a new pointer. The remaining methods combine several
 * models: the saved wallet of a run goes into the main one, purchases and consent answer yes-or-no
 * questions, and trial items are used up before the events about a lost selection are raised.
 */
#include "profile/ProfileModel.h"

#include "profile/storage/ModelLocalStreamer.h"
#include "records/AppCore.h"
#include "records/ads/AdPlacementsModel.h"
#include "records/analytics/DataConsentModel.h"
#include "records/app/RateAppModel.h"
#include "records/challenges/ChallengeModel.h"
#include "records/challenges/TopRunModel.h"
#include "records/crew/BoardsInventoryModel.h"
#include "records/crew/BoardsInventoryModelV1.h"
#include "records/crew/BoardsInventoryModelV2.h"
#include "records/crew/CharactersInventoryModel.h"
#include "records/crew/CharactersInventoryModelV1.h"
#include "records/crew/CharactersInventoryModelV2.h"
#include "records/economy/LootRolledModel.h"
#include "records/economy/RewardedPopupModel.h"
#include "records/economy/ShopModel.h"
#include "records/economy/WalletModel.h"
#include "records/economy/WalletModelV1.h"
#include "records/economy/WalletModelV2.h"
#include "records/economy/WalletOnRunModel.h"
#include "records/events/AchievementsModel.h"
#include "records/events/CalendarModel.h"
#include "records/events/CharacterHuntModel.h"
#include "records/events/MissionsModel.h"
#include "records/events/SeasonHuntModel.h"
#include "records/events/SeasonHuntModelV1.h"
#include "records/events/TrophiesModel.h"
#include "records/events/WordHuntModel.h"
#include "records/menus/InGameNotificationsModel.h"
#include "records/menus/UISeenModel.h"
#include "records/powers/UpgradesModel.h"
#include "records/powers/UpgradesModelV1.h"
#include "records/profile/CloudSyncModel.h"
#include "records/profile/IdentityModel.h"
#include "records/profile/SettingsModel.h"
#include "records/profile/UserStatsModel.h"
#include "records/run/TutorialModel.h"
#include "records/time/AppTime.h"

namespace VORN::Tarnox {
namespace {

/// The one list of the models, in their order.
template <class Profile, class Visit>
void ForEachModel(Profile& p, Visit visit) {
    // The fold over the comma runs from left to right, so the argument order below is the order of
    // the visits.
    const auto each = [&](auto&... model) { (visit(model), ...); };
    each(p.Wallet, p.DataConsent, p.Settings, p.Stats, p.Identity, p.Boards, p.Characters, p.Missions, p.Achievements,
         p.Trophies, p.TopRun, p.Challenge, p.SeasonHunt, p.WordHunt, p.CharacterHunt, p.Tutorial,
         p.InGameNotifications, p.RateApp, p.AdPlacement, p.RewardedPopups, p.UISeen, p.Shop, p.Upgrades, p.CloudSync,
         p.WalletOnRun, p.Calendar, p.LootRolled);
}

} // namespace

ProfileModel::ProfileModel() {
    // `T` comes from the field's declared type; until this has run the fields are null.
    ForEachModel(*this, []<class T>(Shared<T>& model) { model = New<T>(); });
}

std::vector<Shared<ModelBase>> ProfileModel::Models() const {
    std::vector<Shared<ModelBase>> models;
    ForEachModel(*this, [&](const auto& model) { models.push_back(model); });
    return models;
}

void ProfileModel::ReplaceModels(FunctionRef<Shared<ModelBase>(const ModelBase& current)> read) {
    ForEachModel(*this, [&]<class T>(Shared<T>& model) {
        // The cast gives null for an empty answer and also for a model of another type, so in both
        // cases the current model stays.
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

    // The instance just supplies a model of each type to ask `Has` about. It must come after the
    // registrations above, so that models with several versions are passed over and the others get
    // version 1.
    const ProfileModel defaults;
    ForEachModel(defaults, [&]<class T>(const Shared<T>& model) {
        if (!streamers.Has(*model))
            streamers.AddDefault<T>(1);
    });
}

void ProfileModel::ApplyOnRunWallet() {
    // Transfer comes first, as clearing would leave nothing to pay out; clearing afterwards keeps
    // a second call from paying the same again.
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
    // Usage is counted before the expiry checks, so that these see the state after the run.
    Characters->ConsumeCharacterUsage();
    Boards->ConsumeBoardUsage();
    const int64_t now = AppCore::Time().ClientUnixTime();
    Characters->CheckExpired(now);
    Boards->CheckExpired(now);

    // Both inventories are up to date before either event is raised, so a handler for the
    // character does not meet a stale list of boards.
    if (!Characters->OwnsSelectedOutfit())
        OnSelectedCharacterExpired.Raise();
    if (!Boards->OwnsSelectedBoard())
        OnSelectedBoardExpired.Raise();
}

} // namespace VORN::Tarnox
