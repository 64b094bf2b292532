/*
 * Merges pairs of in-memory profiles and passes models through their stored form, checking what
 * comes out. The merge tests fill a device and a cloud profile, run one helper over both and read
 * the result from the device side. The storage tests fill ModelStreamers through
 * ProfileModel::AddStreamers before they look up a streamer for a model. One of them writes and
 * rereads a profile's models under different time zones, the other feeds an old wallet through
 * migration.
 */
#include "profile/ProfileModel.h"
#include "profile/storage/ModelLocalStreamer.h"
#include "profile/storage/ModelStoredData.h"
#include "profile/versioning/ModelMergers.h"
#include "profile/versioning/ModelMigrators.h"
#include "records/challenges/TopRunModel.h"
#include "records/challenges/UnsubmittedScore.h"
#include "records/crew/BoardsInventoryModel.h"
#include "records/crew/CharactersInventoryModel.h"
#include "records/economy/WalletModel.h"
#include "records/economy/WalletModelV1.h"
#include "records/events/WordHuntModel.h"
#include "records/powers/UpgradesModel.h"
#include "records/profile/IdentityModel.h"
#include "records/profile/UserStatsModel.h"
#include "json/JsonApi.h"

#include <cstdlib>
#include <ctime>
#include <gtest/gtest.h>

namespace VORN::Tarnox {
namespace {

const DateTime Today(2026, 6, 20);

// Models are paired by position, so both lists must have the same order and length. The outcome
// lands in `device`, which is why the tests look there afterwards and not at `cloud`.
void Merge(ProfileModel& device, const ProfileModel& cloud) {
    const ModelMergers mergers;
    const auto ours = device.Models();
    const auto theirs = cloud.Models();
    for (size_t i = 0; i < ours.size(); ++i)
        mergers.Merge(*ours[i], *theirs[i], {.DateTime = Today.AddHours(12), .CurrentSeasonHuntId = ""});
}

TEST(ProfileMerge, WhatEitherSideOwnsForGoodStaysSo) {
    const CharacterOutfitIdentifier nimble{"nimble", "default"};
    const ModifierData doubler{"doubleCoins", ModifierType::RunMultiplier, ModifierSubType::Coin, 2};
    // With false, the device starts out holding just the trial copies, so a merge that simply
    // favoured its own side would fail here.
    for (const bool ownedOnDevice : {true, false}) {
        SCOPED_TRACE(ownedOnDevice);
        ProfileModel device;
        ProfileModel cloud;
        ProfileModel& owner = ownedOnDevice ? device : cloud;
        ProfileModel& trial = ownedOnDevice ? cloud : device;
        owner.Characters->AddCharacter(nimble);
        trial.Characters->AddCharacter(nimble, ExpirationType::Runs, 1);
        owner.Boards->AddBoard("wave", "glider");
        // The board and its upgrade carry separate expirations: this makes the upgrade a timed
        // one, and the next line limits the board itself.
        trial.Boards->AddBoard("wave", "glider")->OwnedUpgrades["glider"] = ExpirableFactory::Time(true, 5000);
        trial.Boards->OwnedBoards["wave"].ExpirationType = ExpirationType::Runs;
        owner.Upgrades->SetPermanentModifier(doubler);
        trial.Upgrades->SetTimedModifier(doubler, 5000);
        owner.Wallet->AddOwnedProduct("coin_doubler");

        Merge(device, cloud);

        EXPECT_TRUE(device.Characters->OwnsForGood(nimble));
        EXPECT_FALSE(device.Boards->IsTemporaryOwnership("wave"));
        EXPECT_TRUE(device.Boards->GetOwnedBoard("wave")->OwnedUpgrades["glider"].IsPermanent());
        EXPECT_TRUE(device.Upgrades->HasPermanentModifierFor("doubleCoins"));
        EXPECT_TRUE(device.Wallet->OwnsProduct("coin_doubler"));
    }
}

// Between permanent amounts the larger wins. Timed amounts go by their time first: 3 at 200
// replaces 5 at 100 although it is less, and size decides only when the times are equal, as with 9
// against 5 at 100.
TEST(ProfileMerge, KeepsTheLargerBalanceOrThatOfTheLaterEvent) {
    using namespace ExpirableFactory;
    const struct {
        ExpirableValue<int> Device, Cloud, Merged;
    } cases[] = {
        {Permanent(500), Permanent(300), Permanent(500)}, {Permanent(300), Permanent(500), Permanent(500)},
        {Time(5, 100), Time(9, 100), Time(9, 100)},       {Time(5, 100), Time(3, 200), Time(3, 200)},
        {Time(5, 200), Time(9, 100), Time(5, 200)},
    };
    for (const auto& [ours, theirs, merged] : cases) {
        ProfileModel device;
        ProfileModel cloud;
        device.Wallet->Currencies[CurrencyType::Coins] = ours;
        cloud.Wallet->Currencies[CurrencyType::Coins] = theirs;
        Merge(device, cloud);
        EXPECT_TRUE(device.Wallet->Currencies[CurrencyType::Coins] == merged) << merged.Value;
    }
}

TEST(ProfileMerge, JoinsWordStreaksWithoutShorteningOne) {
    // A stale streak of 4 last checked 3 days ago joins the current one as 4 + 3 = 7. In the
    // second case 1 + 3 = 4 is less than the current 10, so 10 stays. In the third the gap of 9
    // days is too long for a current streak of 2 to bridge, so the old streak is dropped.
    const struct {
        int StaleDaysAgo, StaleStreak, CurrentStreak, Merged;
    } cases[] = {{3, 4, 2, 7}, {3, 1, 10, 10}, {9, 4, 2, 2}};
    for (const auto& [daysAgo, staleStreak, currentStreak, merged] : cases) {
        for (const bool deviceIsCurrent : {true, false}) {
            ProfileModel device;
            ProfileModel cloud;
            WordHuntModel& current = *(deviceIsCurrent ? device : cloud).WordHunt;
            WordHuntModel& stale = *(deviceIsCurrent ? cloud : device).WordHunt;
            current.LastCheckedDate = Today;
            current.CurrentStreak = currentStreak;
            stale.LastCheckedDate = Today.AddDays(-daysAgo);
            stale.CurrentStreak = staleStreak;
            Merge(device, cloud);
            EXPECT_EQ(device.WordHunt->CurrentStreak, merged);
        }
    }
}

TEST(ProfileMerge, AScoreFromANewerTournamentWaitsToBeSubmitted) {
    ProfileModel device;
    ProfileModel cloud;
    device.TopRun->StartDate = Today;
    device.TopRun->CurrentScore = 800;
    cloud.TopRun->StartDate = Today.AddDays(-7);
    cloud.TopRun->CurrentScore = 50;
    Merge(device, cloud);
    // The cloud's older tournament takes the current place with its 50, and the device's 800 is
    // kept aside instead of being overwritten.
    EXPECT_EQ(device.TopRun->CurrentScore, 50);
    EXPECT_EQ(device.TopRun->UnsubmittedScore.Score, 800);
}

TEST(ProfileStorage, EveryModelSurvivesAWriteAndARead) {
    const ModelMigrators migrators;
    ModelStreamers streamers(migrators);
    ProfileModel::AddStreamers(streamers);
    // The zone belongs to the whole process, and tzset makes the C library take up the changed TZ.
    // Signs in TZ run against the usual notation: "EET-2" is two hours ahead of UTC, and
    // "<-1130>11:30" is behind it. The second pair lies 24:15 apart, so midnight in one zone is
    // already 00:15 of the next day in the other.
    const auto setZone = [](const char* zone) {
        setenv("TZ", zone, 1);
        tzset();
    };
    // Written on one side of the date line and read on the other, as a traveller's phone would.
    for (const auto& [writtenIn, readIn] : {std::pair{"UTC0", "EET-2"}, {"<-1130>11:30", "<+1245>-12:45"}}) {
        setZone(writtenIn);
        ProfileModel profile;
        profile.Stats->LastDatePlayed = Today;
        profile.WordHunt->LastCheckedDate = Today;
        profile.TopRun->StartDate = Today.AddHours(23.5);
        const auto models = profile.Models();
        // Pins the number of models, so that the loop below can't pass by running over a short
        // list. It has to change together with ProfileModel::Models().
        ASSERT_EQ(models.size(), 27u);
        for (const auto& model : models) {
            const ModelLocalStreamer& streamer = streamers.For(*model);
            const ModelStoredData stored = streamer.GetStoredModel(*model);
            setZone(readIn);
            const Shared<ModelBase> read = streamer.FromStoredData(stored);
            ASSERT_TRUE(read) << model->Identifier();
            // Compares stored text with stored text, which works for any model without an equality
            // of its own. The second write still happens in the reading zone, so a date that
            // shifted on the way shows up as different text.
            EXPECT_EQ(streamer.GetStoredModel(*read).Data, stored.Data) << model->Identifier() << " in " << readIn;
            // The next model has to be written in the first zone again.
            setZone(writtenIn);
        }
    }
    // Leaves later tests in this process with a fixed zone instead of the last one tried.
    setZone("UTC0");
}

TEST(ProfileStorage, AFirstVersionWalletIsMigratedWithTheRetiredCoinDoublersOwnedOnceAtTheEnd) {
    const ModelMigrators migrators;
    ModelStreamers streamers(migrators);
    ProfileModel::AddStreamers(streamers);
    using Products = std::vector<std::string>;
    // Either retired name, or both, becomes one "coin_doubler" at the end of the list. A wallet
    // that already has "coin_doubler" gets no second one, and a list without retired names stays
    // as it is.
    const std::pair<Products, Products> cases[] = {
        {{"pemba_coin_doubler_android", "pemba_coin_doubler_ios"}, {"coin_doubler"}},
        {{"pemba_coin_doubler_ios", "starter_pack"}, {"starter_pack", "coin_doubler"}},
        {{"coin_doubler", "pemba_coin_doubler_ios"}, {"coin_doubler"}},
        {{"starter_pack"}, {"starter_pack"}},
    };
    for (const auto& [owned, migrated] : cases) {
        WalletModelV1 old;
        old.Currencies[CurrencyType::Coins] = 1200;
        old.OwnedOnlyBuyOnceProducts = owned;

        // The temporary WalletModel serves just to find the streamer. The 1 is the stored version,
        // which sends the old text through migration before it becomes a current wallet.
        const auto wallet = std::dynamic_pointer_cast<WalletModel>(
            streamers.For(WalletModel()).FromStoredData({1, JsonApi::Serialize(old)}));
        ASSERT_TRUE(wallet);
        EXPECT_EQ(wallet->GetCurrency(CurrencyType::Coins), 1200);
        EXPECT_EQ(wallet->OwnedOnlyBuyOnceProducts, migrated) << testing::PrintToString(owned);
        EXPECT_TRUE(wallet->Dirty);
    }
}

} // namespace
} // namespace VORN::Tarnox
