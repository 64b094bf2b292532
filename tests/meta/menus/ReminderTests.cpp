/*
 * Checks the reminders that the game schedules on the device. Most tests launch a saved player in
 * a chosen time zone, switch the focus with scripted steps, and read the journal back: its new
 * lines become events, the schedule events become records, and these are compared with the
 * expected week. Losing the focus schedules the week and regaining it cancels it. Two tests look
 * at the manager's queue instead, to check which candidates survive and when they are delivered.
 * Start has to run first, since it writes the profile and launches the game.
 */
#include "core/Text.h"
#include "game_support/GameTest.h"
#include "game_support/MetaTest.h"
#include "meta/menus/notifications/DeviceNotification.h"
#include "meta/menus/notifications/DeviceNotificationsManager.h"
#include "meta/menus/notifications/LocalNotification.h"
#include "meta/menus/notifications/NotificationsScheduler.h"
#include "meta/menus/settings/CustomerSupportUserInfo.h"
#include "platform/Files.h"
#include "platform/Journal.h"
#include "records/AppCore.h"
#include "records/profile/SettingsModel.h"
#include "records/time/AppTime.h"

#include <cstdlib>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>

namespace VORN::Tarnox {
namespace {

using namespace testing;

/// What the device was asked, from the journal line on.
struct Scheduled {
    // Runs on from one scheduling to the next: the second week's ids begin at 17.
    int Id = 0;
    // Position in order of delivery, starting at 1 again with each scheduling.
    int Number = 0;
    std::string FireTime;
    std::string Text;

    bool operator==(const Scheduled&) const = default;
    // Lets a failed comparison print readable records instead of raw bytes.
    friend std::ostream& operator<<(std::ostream& out, const Scheduled& s) {
        return out << s.Id << " #" << s.Number << " " << s.FireTime << " " << s.Text;
    }
};

class Reminders : public GameTest {
protected:
    /// The returning player, with that count of earlier launches, on Tuesday 4 March 2025 at 09:00 in that zone.
    void Start(int sessions, const char* zone = "UTC", const char* clock = "2025-03-04T09:00:00Z") {
        // The C library takes its zone from TZ when tzset is called, so the order matters, and
        // both must precede the launch for start-up to see the right local time.
        setenv("TZ", zone, 1);
        tzset();
        const std::filesystem::path data = Platform::Folders::Persistent();
        std::filesystem::copy(std::filesystem::path(__FILE__).parent_path() / "../../fixtures/returning_player", data,
                              std::filesystem::copy_options::recursive);
        const nlohmann::json stats = {{"lastSaved", "2025-03-01T00:00:00Z"}, {"numSessions", sessions}};
        // The inner object is stored as a string of JSON inside the outer one, hence the dump.
        // Opening the stream replaces what the copied fixture had under this name, and the
        // temporary stream closes at the end of the statement, so the file is complete before the
        // game reads it.
        std::ofstream(data / "profile" / "user_stats.json") << nlohmann::json{{"version", 1}, {"data", stats.dump()}};
        // Subscribed before the game exists, so that refreshes during start-up are recorded too.
        BootstrapItemAsync::OnEndRefresh.Add(this, [this](const std::string& name) { Steps.push_back(name); });
        Game.emplace(Driver::Options{.Host = {.Shown = GameHost::Output::None, .Services = {.Offline = true}},
                                     .Clock = DateTime::TryParse(clock)});
        FinishStartUp();
        Play("wait-view ui_main_menu_view");
    }

    /// The journal's events from the last call on.
    std::vector<nlohmann::json> NewEvents() {
        // The whole journal is read again on each call and the lines already handed out are
        // skipped. Every line must be one complete JSON value; the newline at the end leaves an
        // empty piece, which the split removes.
        std::vector<nlohmann::json> events;
        const std::vector<std::string> lines =
            Split(Platform::ReadFile(Platform::Journal("notifications").Path()), '\n', SplitOptions::RemoveEmpty);
        for (size_t i = _seen; i < lines.size(); ++i)
            events.push_back(nlohmann::json::parse(lines[i]));
        _seen = lines.size();
        return events;
    }

    static std::vector<std::string> Names(const std::vector<nlohmann::json>& events) {
        std::vector<std::string> names;
        for (const nlohmann::json& event : events)
            names.push_back(event.at("event"));
        return names;
    }

    // Keeps the journal's order. Channel and title are the same for every reminder, so they are
    // checked here and not carried in the record.
    static std::vector<Scheduled> SchedulesOf(const std::vector<nlohmann::json>& events) {
        std::vector<Scheduled> found;
        for (const nlohmann::json& event : events)
            if (event.at("event") == "schedule") {
                EXPECT_EQ(event.at("channel"), "Default");
                EXPECT_EQ(event.at("title"), "Tarnox Ploders");
                // The journal holds both numbers as text.
                found.push_back({std::stoi(event.at("id").get<std::string>()),
                                 std::stoi(event.at("number").get<std::string>()), event.at("fire_time"),
                                 event.at("text")});
            }
        return found;
    }

    /// The week of reminders that a player without a name gets from the shipped game data on that Tuesday, at the
    /// same times of the local day in every zone; `utcOffset` gives the zone's hours ahead of UTC on a day of March.
    static std::vector<Scheduled> TheWeek(int firstId, const std::function<int(int day)>& utcOffset = {}) {
        const std::string gift = "Your free gift is waiting!", deals = "Today's flash deals are in the shop!";
        const std::string weekend = "The weekend hunt is on. Spell a crew member's name!";
        // Turns a local wall time into the UTC text of the journal by taking the offset away:
        // 10:00 in Tokyo, 9 hours ahead, is 01:00Z, and 10:00 in New York at -5 is 15:00Z. The Utc
        // kind keeps the machine's own zone out of the sum.
        const auto at = [&](int day, int hour, int minute) {
            const DateTime local(2025, 3, day, hour, minute, 0, DateTimeKind::Utc);
            return local.AddHours(utcOffset ? -utcOffset(day) : 0).ToIso8601();
        };
        // In order of delivery, with ids filled in below. No day has more than four entries, and
        // the seven days from 09:00 on the 4th end before the 11th's 10:00.
        std::vector<Scheduled> week = {
            {0, 1, at(4, 10, 0), gift},
            {0, 2, at(4, 12, 0), "A free video reward is ready for you."},
            {0, 3, at(4, 15, 0), "Bigger jackpots in every mystery box today!"},
            {0, 4, at(4, 18, 0), "Find today's word and win Coins ×300!"},
            {0, 5, at(5, 10, 0), deals},
            {0, 6, at(5, 15, 0), "A new crew member is in the shop today!"},
            {0, 7, at(6, 10, 0), deals},
            {0, 8, at(6, 15, 0), "Last day to play with Nimble!"},
            {0, 9, at(7, 10, 0), "The crew misses you! Come back for a run."},
            {0, 10, at(7, 10, 30), gift},
            {0, 11, at(7, 15, 0), "Boards score more today!"},
            {0, 12, at(8, 10, 0), deals},
            {0, 13, at(8, 15, 0), weekend},
            {0, 14, at(9, 10, 0), deals},
            {0, 15, at(9, 15, 0), weekend},
            {0, 16, at(10, 10, 0), gift},
            {0, 17, at(10, 15, 0), "Mystery power-ups are on the tracks today!"},
        };
        // Ids follow the order of creation: the days as the reminders first named them, the daily events' first, the
        // word hunt's next, then the inactivity one's, and within a day by priority.
        const std::vector<int> created = {2, 1, 0, 3, 5, 4, 7, 6, 8, 10, 9, 12, 11, 14, 13, 16, 15};
        // Each value in the list is the creation rank of the reminder at that place in the week.
        // The first reminder was created third, rank 2, so with a first id of 17 it gets 19.
        for (size_t i = 0; i < week.size(); ++i)
            week[i].Id = firstId + created[i];
        return week;
    }

    static DeviceNotificationsManager& Manager() { return AppManagers::DeviceNotifications(); }

private:
    // Count of journal lines already returned. A test can therefore call NewEvents and drop the
    // result to start from a clean point.
    size_t _seen = 0;
};

TEST_F(Reminders, TheWeekIsScheduledOnLosingTheFocusTakenBackOnRegainingItAndDeliveredWhenDue) {
    Start(9);
    EXPECT_EQ(Manager().GetState(), NotificationsInitializationState::Granted);
    EXPECT_THAT(CustomerSupportUserInfo::Build(), HasSubstr("Device Notifications Status: Granted\n"));
    const std::vector<nlohmann::json> startUp = NewEvents();
    // Stops the test on an empty journal, where the front() below would be undefined.
    ASSERT_THAT(Names(startUp), IsSupersetOf({"channel", "dismiss_all", "cancel_all"}));
    EXPECT_EQ(startUp.front().at("name"), "Tarnox Ploders Notifications");
    EXPECT_EQ(startUp.front().at("importance"), "4");

    Play("focus off");
    std::vector<nlohmann::json> events = NewEvents();
    EXPECT_THAT(SchedulesOf(events), ElementsAreArray(TheWeek(0)));
    EXPECT_EQ(Names(events).front(), "cancel_all") << "What was scheduled before goes first";

    Play("focus on");
    EXPECT_THAT(Names(NewEvents()), ElementsAre("dismiss_all", "cancel_all"));
    Play("focus off");
    // The first week used ids 0 to 16 and cancelling does not give them back.
    EXPECT_THAT(SchedulesOf(NewEvents()), ElementsAreArray(TheWeek(17)));

    // An hour on, with the game still running in the background, the first one comes.
    Game->LongFrame(60 * 60 * 60);
    // The long frame has brought the clock from 09:00 to the first reminder's time, 10:00.
    Game->Frames(2);
    events = NewEvents();
    ASSERT_THAT(Names(events), testing::Contains("delivered"));
    // 19 is the second week's first id, 17, plus the creation rank 2 of its earliest reminder. The
    // assertion above ensures that the search finds something to dereference.
    EXPECT_EQ(std::ranges::find(events, "delivered", [](const nlohmann::json& e) { return e.at("event"); })->at("id"),
              "19");
}

/// A zone, the clock at 09:00 there on 4 March 2025, and its hours ahead of UTC on a day of that March.
struct Zone {
    const char* Name;
    const char* Clock;
    // A plain function pointer, so the lambdas given for it cannot capture. Negative west of
    // Greenwich.
    int (*UtcOffset)(int day);
};

// Adds the parameter to a fixture that already is a test; TestWithParam would bring in a second
// Test base.
class RemindersInZones : public Reminders, public WithParamInterface<Zone> {};

TEST_P(RemindersInZones, FallAtTheSameTimesOfTheLocalDay) {
    Start(9, GetParam().Name, GetParam().Clock);
    Play("focus off");
    EXPECT_THAT(SchedulesOf(NewEvents()), ElementsAreArray(TheWeek(0, GetParam().UtcOffset)));
}

// Both clocks read 09:00 local. New York's week crosses the change of time, so its 10:00 reminder
// is at 15:00Z on the 8th and at 14:00Z on the 9th. The last lambda names the tests by index, and
// names must be unique, so a further zone needs one of its own.
INSTANTIATE_TEST_SUITE_P(Zones, RemindersInZones,
                         Values(Zone{"Asia/Tokyo", "2025-03-04T00:00:00Z", [](int) { return 9; }},
                                // Summer time begins on the 9th.
                                Zone{"America/New_York", "2025-03-04T14:00:00Z",
                                     [](int day) { return day < 9 ? -5 : -4; }}),
                         [](const TestParamInfo<Zone>& info) { return info.index == 0 ? "Tokyo" : "NewYork"; });

TEST_F(Reminders, TheSettingsRowSwitchesThemOffAndOnAgain) {
    Start(9);
    Play("open ui_settings_view\nwait-view ui_settings_view\ntap RemindersSwitch\nframes 2");
    EXPECT_FALSE(Profile().Settings->RemindersEnabled);
    // Drops the events so far, so that the check below sees just what losing the focus adds.
    NewEvents();
    Play("focus off");
    EXPECT_THAT(SchedulesOf(NewEvents()), IsEmpty()) << "Reminders are off";
    Play("focus on\nframes 60\ntap RemindersSwitch\nframes 2");
    EXPECT_TRUE(Profile().Settings->RemindersEnabled);
    EXPECT_TRUE(Manager().HasAuthorization());
    Play("focus off");
    // 17 is the full week again.
    EXPECT_THAT(SchedulesOf(NewEvents()), SizeIs(17));
}

TEST_F(Reminders, TooFewLaunchesAskNothingAndScheduleNothing) {
    // One launch short of the nine with which the other tests get their reminders.
    Start(8);
    EXPECT_EQ(Manager().GetState(), NotificationsInitializationState::SkippedNumberOfSessions);
    EXPECT_THAT(CustomerSupportUserInfo::Build(), HasSubstr("Device Notifications Status: SkippedNumberOfSessions\n"));
    NewEvents();
    Play("focus off");
    EXPECT_THAT(SchedulesOf(NewEvents()), IsEmpty());
}

TEST_F(Reminders, ADayKeepsItsFourMostImportantSpreadOverTheirHourWithinTheWindowOfTheWeek) {
    Start(9);
    const DateTime now = AppCore::Time().ClientLocalTime();
    const DateTime tomorrow = now.Date().AddDays(1);
    // Days count from today, so at(1, 21, 0) is 21:00 tomorrow.
    const auto at = [&](int day, int hour, int minute) {
        return now.Date().AddDays(day).AddHours(hour).AddMinutes(minute);
    };
    NotificationsScheduler scheduler(Manager());

    // Times outside 10:00 to 21:00 move to the nearer end of the same day; those inside keep their
    // minutes.
    EXPECT_EQ(scheduler.ClampDeliveryTime(at(1, 23, 15)), at(1, 21, 0));
    EXPECT_EQ(scheduler.ClampDeliveryTime(at(1, 7, 0)), at(1, 10, 0));
    EXPECT_EQ(scheduler.ClampDeliveryTime(at(1, 15, 40)), at(1, 15, 40));
    // A time that is almost now moves a whole day on, while one an hour away stays.
    EXPECT_EQ(Manager().GetDeliveryTime(now.AddSeconds(1)), now.AddSeconds(1).AddDays(1));
    EXPECT_EQ(Manager().GetDeliveryTime(now.AddHours(1)), now.AddHours(1));

    Manager().EnqueuedNotifications.clear();
    std::vector<LocalNotification> candidates;
    // The minutes follow from the priority and disagree with its order: 0 falls at 11:00, 99 at
    // 11:39 and 100 at 11:40. The result must then come from the ranking, not from the times
    // given.
    for (int priority : {9, 100, 0, 80, 10, 99})
        candidates.emplace_back(std::to_string(priority), tomorrow.AddHours(11).AddMinutes(priority % 60), priority);
    candidates.emplace_back("pair 1", at(2, 18, 5), 5);
    candidates.emplace_back("pair 2", at(2, 18, 50), 5);
    candidates.emplace_back("alone", at(3, 18, 50), 5);
    // This one and the next outrank the pairs with priority 50 and are still dropped, because they
    // lie outside the seven days from now.
    candidates.emplace_back("past", now.AddMinutes(-1), 50);
    candidates.emplace_back("too far", now.AddDays(7).AddMinutes(1), 50);
    scheduler.SortAndScheduleNotifications(now, candidates);

    std::vector<std::pair<std::string, DateTime>> made;
    for (const Shared<DeviceNotification>& notification : Manager().EnqueuedNotifications)
        made.emplace_back(notification->Body, notification->DeliveryTime);
    // Of six in one hour the four highest remain, and 9 and 0 go. The hour is shared out evenly
    // from its start: four get steps of 15 minutes, two get 30, and a single one keeps its own
    // 18:50.
    EXPECT_THAT(made, ElementsAre(Pair("100", at(1, 11, 0)), Pair("99", at(1, 11, 15)), Pair("80", at(1, 11, 30)),
                                  Pair("10", at(1, 11, 45)), Pair("pair 1", at(2, 18, 0)),
                                  Pair("pair 2", at(2, 18, 30)), Pair("alone", at(3, 18, 50))));

    // One below the largest 32-bit int. That id is still given out, then the counter returns to 0,
    // so ids do not overflow into negative numbers.
    Manager().IdIndex = 2147483646;
    Manager().EnqueuedNotifications.clear();
    Manager().Create("a", now.AddHours(1));
    Manager().Create("b", now.AddHours(1));
    EXPECT_EQ(Manager().EnqueuedNotifications[0]->Id, 2147483646);
    EXPECT_EQ(Manager().EnqueuedNotifications[1]->Id, 0);
}

class ChallengeReminders : public MetaTest {};

TEST_F(ChallengeReminders, AnnounceEachEntrysStartItsMiddleWhenItLastsAndItsLastDay) {
    setenv("TZ", "UTC", 1);
    tzset();
    // From Tuesday the 7th, the day of the slot's start: two days of the first entry, then three of the second.
    Change("scheduler",
           R"({"timeSlots": [{"id": "season", "startTime": "2025-01-07T05:00:00Z", "duration": 864000}]})");
    // The slot lasts ten days from 05:00 on the 7th. "first" takes 48 hours, to the 9th, and
    // "second" 72 hours, to the 12th. Two days leave no middle between start and last day; three
    // days leave the 10th.
    Change("challenges", R"({
      "challengeDefinitions": [{"id": "first", "durationHours": 48}, {"id": "second", "durationHours": 72}],
      "challenges": [
        {"id": "Tour", "challengeEnabled": true,
         "seasonChallengeSets": [{"id": "set", "timeSlot": "season", "challenges": ["first", "second"]}]},
        {"id": "Everyday", "default": true, "challengeEnabled": true,
         "seasonChallengeSets": [{"id": "set", "timeSlot": "season", "challenges": ["first"]}]}]})");
    Start();
    DeviceNotificationsManager& manager = AppManagers::DeviceNotifications();
    // Removes whatever start-up queued, so the list holds the result of this one scheduling.
    manager.EnqueuedNotifications.clear();
    NotificationsScheduler(manager).ScheduleNotifications();

    // Texts are not loaded here: the entries' reminders are the ones in the morning, the rest come at noon or later.
    const auto at = [](int day) { return DateTime(2025, 1, day, 10, 0, 0, DateTimeKind::Local); };
    std::vector<DateTime> mornings;
    for (const Shared<DeviceNotification>& notification : manager.EnqueuedNotifications)
        if (notification->DeliveryTime.ToLocalTime().Hour() < 12)
            mornings.push_back(notification->DeliveryTime);
    // The first entry's start and last day, the second's start, middle and last day; none of the default challenge's.
    EXPECT_THAT(mornings, UnorderedElementsAre(at(7), at(8), at(9), at(10), at(11)));
}

} // namespace
} // namespace VORN::Tarnox
