/*
 * Checks the progress records on their own, built by hand or read from JSON, with no game or
 * profile behind them. The calendar and word-hunt tests move a model through dates counted from
 * one fixed Monday; the others read a small JSON text and check what the record derives from it,
 * such as tier thresholds, repaired rewards, default attributes and combined flags. The tests
 * share no changing state and can run in any order.
 */
#include "records/events/AchievementData.h"
#include "records/events/CalendarInstanceData.h"
#include "records/events/CalendarModel.h"
#include "records/events/CalendarRewardStateData.h"
#include "records/events/MissionData.h"
#include "records/events/MissionsData.h"
#include "records/events/RepeatingTierData.h"
#include "records/events/SeasonHuntData.h"
#include "records/events/SeasonHuntModel.h"
#include "records/events/WordHuntModel.h"
#include "json/JsonApi.h"

#include <gmock/gmock.h>

namespace VORN::Tarnox {
namespace {

const DateTime Monday(2025, 3, 10);

// Runs for three days from Monday, then has a sunset of one hour in which leftover rewards can
// still be claimed. Two of its three days unlock the mega reward, so a test can claim one more day
// after the unlock.
CalendarInstanceData ThreeDayCalendar() {
    CalendarInstanceData calendar;
    calendar.StartTime = Monday;
    calendar.EndTime = Monday.AddDays(3);
    calendar.SunsetPeriodInSeconds = 3600;
    calendar.MegaReward = New<RewardItemData>();
    calendar.TotalClaimsToUnlockMegaReward = 2;
    // Generates the states by three separate calls, so each day has its own object; filling the
    // list with one pointer would make a claim on one day show on all three.
    std::generate_n(std::back_inserter(calendar.DailyRewardStates), 3, New<CalendarRewardStateData>);
    return calendar;
}

TEST(CalendarModel, PaysTheMegaRewardOnce) {
    using enum CalendarRewardStatus;
    CalendarModel model;
    CalendarInstanceData calendar = ThreeDayCalendar();

    model.SetRegularRewardState(calendar, 0, Claimed, Monday);
    EXPECT_EQ(calendar.MegaRewardStatus, Locked);
    model.SetRegularRewardState(calendar, 1, Claimed, Monday);
    EXPECT_EQ(calendar.MegaRewardStatus, Unclaimed);
    // The mega reward is still unclaimed, so the calendar stays active 59 minutes past its end,
    // inside the 3600 seconds of sunset.
    EXPECT_TRUE(calendar.IsActive(calendar.EndTime.AddMinutes(59)));

    model.SetMegaRewardState(calendar, Claimed);
    // A third claim is again at or above the threshold of two, but must not turn the claimed mega
    // reward back to unclaimed.
    model.SetRegularRewardState(calendar, 2, Claimed, Monday);
    EXPECT_EQ(calendar.MegaRewardStatus, Claimed);
    EXPECT_TRUE(calendar.IsCompleted());
    // With everything claimed the sunset no longer applies, and one minute past the end is already
    // too late.
    EXPECT_FALSE(calendar.IsActive(calendar.EndTime.AddMinutes(1)));
}

TEST(CalendarModel, UnlocksNoMegaRewardThatDoesNotExist) {
    CalendarModel model;
    CalendarInstanceData calendar = ThreeDayCalendar();
    calendar.MegaReward = nullptr;
    // Three claims pass the threshold of two, yet without a mega reward nothing may become
    // unclaimed, or the calendar could never be completed.
    for (const int day : {0, 1, 2})
        model.SetRegularRewardState(calendar, day, CalendarRewardStatus::Claimed, Monday);
    EXPECT_FALSE(calendar.HasUnclaimedRewards());
    EXPECT_TRUE(calendar.IsCompleted());
}

TEST(WordHuntModel, OnlyAMissedDayBreaksTheStreak) {
    const struct {
        // The same day keeps everything; the next day keeps the streak and starts a new word at
        // letter 0; two days later one day was missed, so both fall to 0. A clock set back changes
        // nothing.
        int DaysLater, Streak, Letters;
    } cases[] = {{0, 4, 2}, {1, 4, 0}, {2, 0, 0}, {-1, 4, 2}, {-3, 4, 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.DaysLater);
        WordHuntModel model;
        model.LastCheckedDate = Monday;
        model.CurrentStreak = 4;
        model.CurrentLetterIndex = 2;
        // The late hour shows that calendar days are compared, not elapsed hours: one day later at
        // 23:00 is 47 hours after Monday's midnight and still keeps the streak.
        model.SetCurrentWord("train", Monday.AddDays(c.DaysLater).AddHours(23));
        EXPECT_EQ(model.CurrentStreak, c.Streak);
        EXPECT_EQ(model.CurrentLetterIndex, c.Letters);
        // The date is stored without its time, and it never moves backwards: for -3 it remains
        // Monday.
        EXPECT_EQ(model.LastCheckedDate, Monday.AddDays(std::max(c.DaysLater, 0)));
    }
}

TEST(SeasonHuntData, NumbersRegularThenFixedThenEndlessTiers) {
    const auto hunt = JsonApi::Deserialize<SeasonHuntData>(R"({
        "seasonParts": [{"totalTokens": 20, "rewards": [{"tokensRequired": 0}, {"tokensRequired": 20}]},
                        {"totalTokens": 60, "rewards": [{"tokensRequired": 50}]}],
        "repeatingTierData": {"fixedTiers": [{"tokensRequired": 500}],
                              "incrementallyRepeatingTier": {"tokensRequired": 50}}})");
    int tier = 0;
    // Regular and fixed thresholds are taken as written, so the second part's 50 is not added to
    // the first part's 20. The endless tiers add their step to the last fixed one: 500 + 50 = 550,
    // then 600.
    for (const int tokens : {0, 20, 50, 500, 550, 600})
        EXPECT_EQ(hunt->GetRewardDataForTier(tier++)->TokensRequired, tokens);

    hunt->RepeatingTierData->FixedTiers.clear();
    // Without fixed tiers the endless ones start from the last part's total of 60 tokens, not from
    // its last reward at 50, so the first is at 60 + 50 = 110.
    EXPECT_EQ(hunt->GetRewardDataForTier(3)->TokensRequired, 110);
}

TEST(SeasonHuntModel, RepairsGapsAndDuplicatesWithoutReopeningAClaim) {
    // Tier 0 has its more advanced entry last and tier 2 has it first, so keeping simply the first
    // or the last duplicate would lose a status. Tier 1 is absent and is filled in with status 1,
    // and the result is sorted by tier.
    const auto model = JsonApi::Deserialize<SeasonHuntModel>(R"({"rewardsThisSeason": [
        {"tierIndex": 2, "mainRewardStatus": [2]}, {"tierIndex": 0, "mainRewardStatus": [1, 1]},
        {"tierIndex": 0, "mainRewardStatus": [2, 3]}, {"tierIndex": 2, "mainRewardStatus": [1]}]})");
    model->EnsureRewardsConsistency();
    EXPECT_EQ(JsonApi::Serialize(model->Rewards), R"([{"tierIndex":0,"mainRewardStatus":[2,3]},)"
                                                  R"({"tierIndex":1,"mainRewardStatus":[1]},)"
                                                  R"({"tierIndex":2,"mainRewardStatus":[2]}])");
}

TEST(AchievementData, TakesItsTypesAttributesUnlessItGivesItsOwn) {
    const auto read = [](std::string_view json) { return JsonApi::Deserialize<AchievementData>(json); };
    EXPECT_TRUE(read(R"({"type": "SneakersActive"})")->IsTimeBased());
    // An explicit 0 counts as given and replaces the type's attributes; only a missing field falls
    // back to them.
    EXPECT_FALSE(read(R"({"type": "SneakersActive", "attributes": 0})")->IsTimeBased());
    EXPECT_FALSE(read(R"({"type": "DailyChallengeClaim"})")->Has(~0));
}

TEST(MissionData, ReadsSeveralConditionsByName) {
    const auto mission =
        JsonApi::Deserialize<MissionData>(R"({"target": "Roll", "condition": "SingleRun, WhileInAir"})");
    EXPECT_EQ(static_cast<int>(mission->Target), 25);
    // The names are combined as bit flags, 2 and 32768 being separate bits, so their sum equals
    // both flags set.
    EXPECT_EQ(static_cast<int>(mission->Condition), 2 + 32768);
}

} // namespace
} // namespace VORN::Tarnox
