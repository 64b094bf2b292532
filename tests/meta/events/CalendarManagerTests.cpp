/*
 * Runs the calendar manager over a week written as JSON, with the clock and the time zone set by
 * the test. Day moves the clock and has the calendars processed again, after which the statuses
 * are read from the instance that the manager finds by its id. Reload passes the saved calendar
 * through JSON into another zone and is followed by a Day, so that the manager works on the model
 * just read. The zone belongs to the whole process, so tests that change it finish by setting
 * UTC0.
 */
#include "content/gamedata/GameDataManager.h"
#include "game_support/MetaTest.h"
#include "meta/events/calendars/CalendarManager.h"
#include "profile/ProfileModel.h"
#include "records/AppCore.h"
#include "records/AppManagers.h"
#include "records/economy/WalletModel.h"
#include "records/events/CalendarInstanceData.h"
#include "records/events/CalendarModel.h"
#include "records/events/CalendarRewardStateData.h"
#include "records/requirements/RequirementData.h"
#include "records/requirements/RequirementsCollection.h"
#include "records/requirements/RequirementsFactory.h"
#include "records/time/AppTime.h"
#include "ui/schemas/StateColorData.h"
#include "json/JsonApi.h"

#include <gmock/gmock.h>

namespace VORN::Tarnox {
namespace {

using testing::ElementsAre;

/// A week's calendar that starts on Monday 2026-06-15, seven days of coins, the mega reward after five claims.
constexpr std::string_view WeekData = R"({"calendars": [{
    "id": "week", "startTime": "2026-06-15T00:00:00Z", "durationDays": 7, "type": "Static", "adsClaimCap": 2,
    "rewardDays": [
        {"day": 1, "rewards": [{"reward": {"type": "Currency", "id": "Coins", "value": 100}}]},
        {"day": 2, "rewards": [{"reward": {"type": "Currency", "id": "Coins", "value": 200}}]},
        {"day": 3, "rewards": [{"reward": {"type": "Currency", "id": "Coins", "value": 300}}]},
        {"day": 4, "rewards": [{"reward": {"type": "Currency", "id": "Coins", "value": 400}}]},
        {"day": 5, "rewards": [{"reward": {"type": "Currency", "id": "Coins", "value": 500}}]},
        {"day": 6, "rewards": [{"reward": {"type": "Currency", "id": "Coins", "value": 600}}]},
        {"day": 7, "rewards": [{"reward": {"type": "Currency", "id": "Keys", "value": 3}}], "isSpecial": true}],
    "megaReward": {"totalClaimsToUnlock": 5, "mainRewardPool": [{"type": "Currency", "id": "Keys", "value": 1}],
                   "fallbackReward": {"type": "Currency", "id": "Keys", "value": 9}},
    "pastRewardClaimCost": {"currencyType": "Keys", "value": 2},
    "pastRewardAdsCost": {"currencyType": "None", "adPlacement": "missedCalendarReward"}}]})";

class Calendars : public MetaTest {
protected:
    static CalendarManager& Manager() { return AppManagers::Calendars(); }
    int Coins() const { return Profile->Wallet->GetCurrency(CurrencyType::Coins); }
    int Keys() const { return Profile->Wallet->GetCurrency(CurrencyType::Keys); }
    /// Another day: the clock moves and the game data is processed again, as at a start.
    void Day(std::string_view localTime) {
        // The clock moves first, since processing works out the statuses from the time it finds.
        SetTime(localTime);
        Manager().ProcessCalendars();
    }
    // Looked up at each call, because Reload replaces the model that holds the instance and a kept
    // pointer would show the old one. The result is null when no such calendar exists.
    static Shared<CalendarInstanceData> Week() { return Manager().GetCalendar("week"); }
    static CalendarRewardStatus Status(int index) { return Week()->DailyRewardStates.at(index)->Status; }
    // The strings follow the POSIX form, in which the number is what must be added to local time
    // to get UTC. Its sign is therefore the reverse of the usual one: "<-05>5" is five hours
    // behind UTC and "<+09>-9" nine hours ahead. The C library takes up the new value at tzset.
    static void InZone(const char* zone) {
        setenv("TZ", zone, 1);
        tzset();
    }
    // Statuses as numbers, so that a whole week compares in one line: 0 is a day still to come, 1
    // a day that can be claimed, whether today's or a missed one, and 10 a claimed day.
    static std::vector<int> Statuses() {
        std::vector<int> all;
        for (const auto& day : Week()->DailyRewardStates)
            all.push_back(static_cast<int>(day->Status));
        return all;
    }
    /// The profile as it would be read back by a start in another zone.
    void Reload(const char* zone) {
        // Written out before the zone changes and read back after it, as a save made in one place
        // and loaded in another. With the two steps swapped, both would happen in the new zone and
        // the move would not be tested.
        const std::string saved = JsonApi::Serialize(*Profile->Calendar);
        InZone(zone);
        Profile->Calendar = JsonApi::Deserialize<CalendarModel>(saved);
    }
    // Builds a requirement of "at least 1" for the given type and evaluates it at once, so a count
    // of 2 holds and a count of 0 does not.
    static bool Holds(RequirementType type) {
        return RequirementsFactory::Generate(
                   New<RequirementData>(RequirementData{type, RequirementOperation::GreaterEqual, "1", {}}))
            ->Validate();
    }
};

TEST_F(Calendars, TodaysGiftIsFreeAndAMissedDayCostsKeysOrAnAd) {
    Change("calendars", WeekData);
    SetTime("2026-06-15T09:00");
    Start();
    StartAds();
    ASSERT_TRUE(Week());
    EXPECT_EQ(Manager().GetActiveCalendar(), Week());
    // Free is expressed as one default Currency in the list, not as an empty list.
    EXPECT_THAT(Manager().GetUnclaimedRewardCost(*Week(), 0), testing::ElementsAre(Currency()));
    const int coins = Coins();
    Manager().ClaimDailyGift(*Week(), 0, CalendarClaimMethod::Regular);
    Manager().ClaimDailyGift(*Week(), 0, CalendarClaimMethod::Regular);
    EXPECT_EQ(Coins(), coins + 100) << "a second claim pays nothing";
    EXPECT_TRUE(Manager().IsDailyGiftCollected(*Week()));

    Day("2026-06-17T09:00");
    EXPECT_EQ(Status(1), CalendarRewardStatus::Unclaimed);
    // Today's gift and a missed day share the status Unclaimed, so the skin needs the second
    // argument to tell them apart. On Wednesday the 17th index 1 is Tuesday, no longer the daily
    // gift, and therefore Past.
    EXPECT_EQ(CalendarManager::GetSkinStateFromStatus(
                  Status(1), Week()->DailyRewardStates[1]->IsDailyGift(AppCore::Time().ClientTime())),
              SkinState::Past);
    // The price in keys comes first and the ad second. The ad has the currency None and is
    // recognised by its placement.
    const auto costs = Manager().GetUnclaimedRewardCost(*Week(), 1);
    ASSERT_EQ(costs.size(), 2u) << "the keys, and the ad while the cap allows it";
    EXPECT_EQ(costs[0].CurrencyType, CurrencyType::Keys);
    EXPECT_EQ(costs[0].Value, 2);
    EXPECT_EQ(costs[1].CurrencyType, CurrencyType::None);
    EXPECT_EQ(costs[1].AdPlacement, "missedCalendarReward");
    // The data sets adsClaimCap to 2, so after two counted ads only the price in keys remains.
    Profile->Calendar->IncreaseWatchedAdsCount(*Week());
    Profile->Calendar->IncreaseWatchedAdsCount(*Week());
    EXPECT_EQ(Manager().GetUnclaimedRewardCost(*Week(), 1).size(), 1u) << "two ads watched: the cap is reached";
    // Indexes 2 and 1 are open, and Monday's claim at index 0 ends the count.
    EXPECT_EQ(Manager().UnclaimedRewardsStreak(*Week(), true), 2) << "yesterday and today";
    EXPECT_TRUE(Holds(RequirementType::UnclaimedCalendarRewardStreak));
    EXPECT_TRUE(Holds(RequirementType::AnyUnclaimedCalendarReward));
    Manager().ClaimDailyGift(*Week(), 42, CalendarClaimMethod::Regular); // no such day: ignored
}

TEST_F(Calendars, TheMegaRewardWaitsForFiveClaimsAndPaysOnce) {
    Change("calendars", WeekData);
    // Friday is the fifth day, so indexes 0 to 4 can be claimed, exactly the five claims that the
    // mega reward asks for.
    SetTime("2026-06-19T09:00");
    Start();
    const int keys = Keys();
    Manager().ClaimMegaReward(*Week());
    EXPECT_EQ(Keys(), keys) << "too early";
    // Four of these days are missed ones, yet the manager takes no keys for them, as the sum at
    // the end of the test shows. Charging the price is left to the caller.
    for (int day = 0; day < 5; ++day)
        Manager().ClaimDailyGift(*Week(), day, CalendarClaimMethod::Regular);
    EXPECT_TRUE(Week()->CanCollectMegaReward());
    EXPECT_TRUE(Holds(RequirementType::UnclaimedCalendarMegaReward));
    std::vector<std::pair<int, size_t>> claims;
    // Added after the first five claims, so the list holds only what follows: the days at 5 and 6,
    // then the mega reward, which is reported with the index -1. The repeated mega claim must not
    // add an entry.
    Manager().OnRewardClaimed.Add(
        [&](const CalendarInstanceData& calendar, int index, CalendarClaimMethod, const RewardList& rewards) {
            // Addresses are compared, so listeners must receive the profile's own instance and not
            // a copy of it.
            EXPECT_EQ(&calendar, Week().get());
            claims.emplace_back(index, rewards.size());
        });
    Day("2026-06-21T09:00");
    Manager().ClaimDailyGift(*Week(), 5, CalendarClaimMethod::Regular);
    Manager().ClaimDailyGift(*Week(), 6, CalendarClaimMethod::Regular);
    Manager().ClaimMegaReward(*Week());
    Manager().ClaimMegaReward(*Week());
    EXPECT_EQ(Keys(), keys + 3 + 9) << "day 7's keys and, once, the mega reward: its fallback, as keys are no crew";
    EXPECT_THAT(claims, testing::ElementsAre(testing::Pair(5, 1u), testing::Pair(6, 1u), testing::Pair(-1, 1u)))
        << "each claim that paid, and no other";
}

TEST_F(Calendars, AClockSetBackHidesTheCalendarAndSetRightItIsBackWithItsClaims) {
    Change("calendars", WeekData);
    SetTime("2026-06-16T09:00");
    Start();
    Manager().ClaimDailyGift(*Week(), 1, CalendarClaimMethod::Regular);
    // The 10th lies before the start on the 15th. The calendar stops being active and its
    // requirements stop holding, but the lookup by id still finds it.
    Day("2026-06-10T09:00");
    EXPECT_FALSE(Manager().GetActiveCalendar());
    EXPECT_TRUE(Week()) << "kept, only hidden";
    EXPECT_FALSE(Holds(RequirementType::AnyUnclaimedCalendarReward));
    Day("2026-06-16T10:00");
    ASSERT_EQ(Manager().GetActiveCalendar(), Week());
    // The claim from before the clock change is still there, so the instance was not built anew,
    // which would have opened the day for a second payment.
    EXPECT_EQ(Status(1), CalendarRewardStatus::Claimed);
}

TEST_F(Calendars, AnInstanceKeepsItsDaysThroughASaveAndALoad) {
    Change("calendars", WeekData);
    // Half an hour before midnight leaves little room for error: a start read back one hour early
    // would already put this moment in the second day, and the last check would fail.
    SetTime("2026-06-15T23:30");
    Start();
    const std::string saved = JsonApi::Serialize(*Profile->Calendar);
    const auto loaded = JsonApi::Deserialize<CalendarModel>(saved);
    const auto instance = loaded->GetById("week");
    ASSERT_TRUE(instance);
    EXPECT_EQ(instance->StartTime.Ticks(), Week()->StartTime.Ticks());
    EXPECT_TRUE(instance->DailyRewardStates[0]->IsDailyGift(AppCore::Time().ClientTime()));
}

TEST_F(Calendars, ADayFollowsTheClockOfTheZoneThatThePlayerIsIn) {
    Change("calendars", WeekData);
    InZone("UTC0");
    SetTime("2026-06-17T10:00"); // Wednesday, the third day.
    Start();
    Manager().ClaimDailyGift(*Week(), 2, CalendarClaimMethod::Regular);
    // Monday and Tuesday are missed, Wednesday is claimed and the other four days are still to
    // come.
    ASSERT_THAT(Statuses(), ElementsAre(1, 1, 10, 0, 0, 0, 0));

    Reload("<-05>5");
    Day("2026-06-17T05:00"); // The same moment, still Wednesday there.
    EXPECT_THAT(Statuses(), ElementsAre(1, 1, 10, 0, 0, 0, 0));
    EXPECT_EQ(Manager().GetDailyGiftIndex(*Week()), 2);
    // At five hours behind UTC this is already 04:30 on Thursday in UTC, so a day counted in UTC
    // would open Thursday too early.
    Day("2026-06-17T23:30");
    EXPECT_THAT(Statuses(), ElementsAre(1, 1, 10, 0, 0, 0, 0)) << "Thursday has not come yet";
    Day("2026-06-18T00:30");
    EXPECT_THAT(Statuses(), ElementsAre(1, 1, 10, 1, 0, 0, 0));
    EXPECT_EQ(Manager().GetDailyGiftIndex(*Week()), 3);

    // 00:30 at five hours behind UTC is 05:30 in UTC and 14:30 at nine hours ahead, so the date
    // stays Thursday across this move.
    Reload("<+09>-9");
    Day("2026-06-18T14:30"); // The same moment, Thursday afternoon there.
    EXPECT_THAT(Statuses(), ElementsAre(1, 1, 10, 1, 0, 0, 0));
    EXPECT_EQ(Manager().GetDailyGiftIndex(*Week()), 3);
    Manager().ClaimDailyGift(*Week(), 3, CalendarClaimMethod::Regular);
    Day("2026-06-18T23:50");
    EXPECT_THAT(Statuses(), ElementsAre(1, 1, 10, 10, 0, 0, 0));

    Reload("UTC0");
    // Ten minutes after the last step, as 23:50 at nine hours ahead is 14:50 in UTC.
    Day("2026-06-18T15:00"); // Still Thursday in UTC.
    EXPECT_THAT(Statuses(), ElementsAre(1, 1, 10, 10, 0, 0, 0));
    // After three moves the start is still midnight on the 15th by the local clock. A start
    // converted at each load would have drifted by the offsets.
    EXPECT_EQ(Week()->StartTime.Ticks(), DateTime(2026, 6, 15).Ticks());
    InZone("UTC0");
}

/// Tokyo's Thursday ends unclaimed while the game runs; half an hour later the player is in New York, where it is
/// Thursday morning again. The day stays missed there, after a restart too, and costs its price; Friday, still to
/// come in New York, waits for New York's Friday, and is then today's gift.
TEST_F(Calendars, ADayThatHasPassedStaysPassedWhenAMoveWestBringsItsDateBack) {
    Change("calendars", WeekData);
    InZone("<+09>-9");
    SetTime("2026-06-18T23:50"); // Thursday, the fourth day, in Tokyo.
    Start();
    ASSERT_EQ(Manager().GetDailyGiftIndex(*Week()), 3);
    Day("2026-06-19T00:10"); // Midnight passed while the game ran.
    ASSERT_EQ(Manager().GetDailyGiftIndex(*Week()), 4);

    // The processing just after midnight has recorded Thursday as passed, and the save has to
    // carry that. Going by the date alone, the 18th would be today again and its gift free.
    Reload("<-05>5");
    Day("2026-06-18T10:40"); // Half an hour later: Thursday morning in New York.
    EXPECT_THAT(Statuses(), ElementsAre(1, 1, 1, 1, 0, 0, 0)) << "Thursday is missed; Friday has not come here";
    // An index of -1 means that there is no gift today, and the gift then counts as collected, so
    // nothing is offered as waiting.
    EXPECT_EQ(Manager().GetDailyGiftIndex(*Week()), -1);
    EXPECT_TRUE(Manager().IsDailyGiftCollected(*Week()));
    EXPECT_EQ(Manager().GetUnclaimedRewardCost(*Week(), 3).front().CurrencyType, CurrencyType::Keys);
    // A second save and load in the same zone: the mark must survive being read and written again,
    // not just the first move.
    Reload("<-05>5");
    Day("2026-06-18T11:00"); // A restart, still there.
    EXPECT_EQ(Manager().GetDailyGiftIndex(*Week()), -1);
    EXPECT_EQ(Manager().GetUnclaimedRewardCost(*Week(), 3).front().CurrencyType, CurrencyType::Keys);

    // The local date now reaches the fifth day, which opens at index 4 and is free, while Thursday
    // keeps its place among the missed days.
    Day("2026-06-19T00:05"); // New York's Friday.
    EXPECT_THAT(Statuses(), ElementsAre(1, 1, 1, 1, 1, 0, 0));
    EXPECT_EQ(Manager().GetDailyGiftIndex(*Week()), 4);
    EXPECT_THAT(Manager().GetUnclaimedRewardCost(*Week(), 4), ElementsAre(Currency()));
    InZone("UTC0");
}

TEST_F(Calendars, NoCalendarWithoutItsLootTableDaysNorOnceItsWeekIsOver) {
    // Three ways for data to fall short. "drawn" names a loot table that does not exist and lists
    // no days, so it is created without any; "plain" has days but no mega reward; "late" runs for
    // seven days from the 1st and is over well before the clock's 15th, so it is not created at
    // all.
    Change("calendars", R"({"calendars": [{"id": "drawn", "startTime": "2026-06-15T00:00:00Z", "durationDays": 3,
        "type": "Static", "lootTableId": "no_such_table",
        "megaReward": {"totalClaimsToUnlock": 1, "mainRewardPool": [{"type": "Currency", "id": "Keys", "value": 1}],
                       "fallbackReward": {"type": "Currency", "id": "Keys", "value": 1}},
        "pastRewardClaimCost": {"currencyType": "Keys", "value": 2},
        "pastRewardAdsCost": {"currencyType": "None", "adPlacement": "missedCalendarReward"}},
        {"id": "plain", "startTime": "2026-06-15T00:00:00Z", "durationDays": 2, "type": "Static",
        "rewardDays": [{"day": 1, "rewards": [{"reward": {"type": "Currency", "id": "Coins", "value": 1}}]},
                       {"day": 2, "rewards": [{"reward": {"type": "Currency", "id": "Coins", "value": 1}}]}],
        "pastRewardClaimCost": {"currencyType": "Keys", "value": 2},
        "pastRewardAdsCost": {"currencyType": "None", "adPlacement": "missedCalendarReward"}},
        {"id": "late", "startTime": "2026-06-01T00:00:00Z", "durationDays": 7, "type": "Static",
        "pastRewardClaimCost": {"currencyType": "Keys", "value": 2},
        "pastRewardAdsCost": {"currencyType": "None", "adPlacement": "missedCalendarReward"}}]})");
    SetTime("2026-06-15T09:00");
    Start();
    ASSERT_TRUE(Manager().GetCalendar("drawn"));
    EXPECT_TRUE(Manager().GetCalendar("drawn")->DailyRewardStates.empty());
    ASSERT_TRUE(Manager().GetCalendar("plain"));
    EXPECT_FALSE(Manager().GetCalendar("plain")->MegaReward) << "no mega reward in the data, none in the calendar";
    EXPECT_FALSE(Manager().GetCalendar("late"));
}

} // namespace
} // namespace VORN::Tarnox
