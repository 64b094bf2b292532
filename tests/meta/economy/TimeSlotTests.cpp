/*
 * Checks when repeating time slots are open, with the device's clock in three time zones. Each
 * test runs once per zone: the fixture sets TZ, Slot builds the data, and SchedulerManager is
 * asked about a given time. The last test goes through the whole start-up instead and watches what
 * local midnight brings: a new data pass and another featured city.
 */
#include "content/gamedata/GameDataManager.h"
#include "game_support/MetaTest.h"
#include "meta/events/cities/CitiesManager.h"
#include "meta/scheduler/SchedulerManager.h"
#include "profile/ProfileManager.h"
#include "records/AppManagers.h"
#include "json/JsonApi.h"

namespace VORN::Tarnox {

namespace {

/// The two last change their clocks on 30 and 9 March 2025.
class TimeSlots : public MetaTest, public testing::WithParamInterface<const char*> {
protected:
    TimeSlots() {
        // tzset makes the C library take up the new TZ; setenv alone may leave the earlier zone in
        // use.
        setenv("TZ", GetParam(), 1);
        tzset();
    }
    // The slot starts on 31 January 2025, a Friday, and is open from 10:00 to 12:00, since 7200
    // seconds are 2 hours. Despite the Z, the tests expect those hours on the local clock in all
    // three zones.
    static Shared<TimeSlotData> Slot(const std::string& repeats) {
        return JsonApi::Deserialize<TimeSlotData>(
            R"({"startTime": "2025-01-31T10:00:00Z", "duration": 7200, "repeats": {)" + repeats + "}}");
    }
};
INSTANTIATE_TEST_SUITE_P(Zones, TimeSlots,
                         testing::Values("UTC0", "EET-2EEST,M3.5.0/3,M10.5.0/4", "EST5EDT,M3.2.0,M11.1.0"));

TEST_P(TimeSlots, StartAndEndByTheDevicesClock) {
    Start();
    // Occurrences count from 0: 9 March is 37 days after 31 January, 4 April 9 weeks. With
    // dayInMonth 31, February has no slot yet takes number 1, so March is 2. Monthly without a day
    // falls on the first Sunday, here 6 April.
    const struct {
        const char* Repeats;
        std::string Day;
        int Occurrence; ///< -1 for none.
    } cases[]{
        {R"("frequency": "Daily")", "2025-02-04", 4},
        {R"("frequency": "Daily")", "2025-03-09", 37},
        {R"("frequency": "Daily")", "2025-03-30", 58},
        {R"("frequency": "Daily", "maxOccurrences": 2)", "2025-02-01", 1},
        {R"("frequency": "Daily", "maxOccurrences": 2)", "2025-02-02", -1},
        {R"("frequency": "Weekly")", "2025-04-04", 9},
        {R"("frequency": "Weekly")", "2025-04-05", -1},
        {R"("frequency": "Monthly", "dayInMonth": 31)", "2025-03-31", 2},
        {R"("frequency": "Monthly", "dayInMonth": 31)", "2025-04-30", -1},
        {R"("frequency": "Monthly")", "2025-04-06", 3},
        {R"("frequency": "Monthly", "weekDay": "Friday", "weekDayInMonth": "Last")", "2025-04-25", 3},
        {R"("frequency": "Monthly", "weekDay": "Friday", "weekDayInMonth": "Last")", "2025-05-30", 4},
        {R"("frequency": "Yearly")", "2027-01-31", 2},
    };
    for (const auto& [repeats, day, occurrence] : cases) {
        // Both ends belong to the slot: 10:00 and 12:00 are inside, one second to either side is
        // not.
        for (const auto& [time, inside] :
             {std::pair("T09:59:59", false), {"T10:00", true}, {"T12:00", true}, {"T12:00:01", false}}) {
            SetTime(day + time);
            const TimeSlotStatus status = SchedulerManager::GetTimeSlotStatus(Slot(repeats));
            EXPECT_EQ(status.Happening ? status.Occurrence : -1, inside ? occurrence : -1)
                << repeats << ' ' << day << time;
        }
    }
    // The last instant of the first occurrence: a daily slot's second window takes it, a weekly one has none yet.
    SetTime("2025-01-31T12:00");
    EXPECT_TRUE(SchedulerManager::GetTimeSlotStatus(Slot(R"("frequency": "Daily")")).Happening);
    EXPECT_FALSE(SchedulerManager::GetTimeSlotStatus(Slot(R"("frequency": "Weekly")")).Happening);
    const auto acrossTheChange = JsonApi::Deserialize<TimeSlotData>(
        R"({"startTime": "2025-03-01T10:00:00Z", "endTime": "2025-04-01T10:00:00Z"})");
    EXPECT_EQ(acrossTheChange->Duration(), TimeSpan::FromDays(31));
}

TEST_P(TimeSlots, NextOccurrenceKeepsToItsLimits) {
    const auto next = [](const std::string& limit) {
        // At 11:00 on 10 February occurrence 10 is running, so the next is 11. A limit of 3 leaves
        // 2 as the last number; a limit of 0 or an end in year 1 means no limit.
        return SchedulerManager::GetNextOccurrence(DateTime(2025, 2, 10, 11),
                                                   *Slot(R"("frequency": "Daily", )" + limit), false)
            .Occurrence;
    };
    EXPECT_EQ(next(R"("maxOccurrences": 3)"), 2);
    EXPECT_EQ(next(R"("maxOccurrences": 0)"), 11);
    EXPECT_EQ(next(R"("repeatUntil": "0001-01-01T00:00:00Z")"), 11);
}

TEST_P(TimeSlots, LocalMidnightBringsADataPassAndTheNextFeaturedCity) {
    Change("promotions", R"({"adHocPromotions": [], "userCateredPromotions": []})");
    Change("cities", R"({"mapCityData": [
            {"id": "newyork", "isActive": true, "angleCoordinates": {"xCoordinate": 40.7, "yCoordinate": -74.0}},
            {"id": "bali", "isActive": true, "angleCoordinates": {"xCoordinate": -8.4, "yCoordinate": 115.2}}],
        "featuredCityData": [{"featuredCityID": "bali", "timeSlot": "second_half_of_month"},
                             {"featuredCityID": "newyork", "timeSlot": "daily"}]})");
    SetTime("2025-03-15T12:00");
    Start();
    // Counted from after Start, so the passes of the start-up are left out and midnight must bring
    // exactly one.
    int passes = 0;
    GameDataManager::Instance().OnGameDataProcessed.Add([&] { ++passes; });
    SetTime("2025-03-15T23:59:58");
    EXPECT_EQ(passes, 0);
    EXPECT_EQ(AppManagers::Cities().GetFeaturedOrBuiltIn(), "newyork");
    SetTime("2025-03-16T00:00");
    EXPECT_EQ(passes, 1);
    // On the 16th both entries are open, and bali, listed first, takes the place of newyork.
    EXPECT_EQ(AppManagers::Cities().GetFeaturedOrBuiltIn(), "bali");
}

} // namespace

} // namespace VORN::Tarnox
