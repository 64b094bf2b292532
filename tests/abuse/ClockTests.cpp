#include "abuse/AbuseTest.h"

#include "drive/Autopilot.h"
#include "drive/Script.h"
#include "meta/challenges/ChallengeManager.h"
#include "meta/challenges/TopRunManager.h"
#include "meta/economy/ShopManager.h"
#include "meta/events/calendars/CalendarManager.h"
#include "meta/events/hunts/CharacterHuntManager.h"
#include "meta/events/hunts/WordHuntManager.h"
#include "meta/events/season/SeasonHuntManager.h"
#include "meta/scheduler/SchedulerManager.h"
#include "records/AppCore.h"
#include "records/challenges/ChallengeInstanceData.h"
#include "records/challenges/TopRunGroup.h"
#include "records/economy/PromotionData.h"
#include "records/economy/ShopModel.h"
#include "records/events/CalendarModel.h"
#include "records/events/CalendarRewardStateData.h"
#include "records/events/WordHuntModel.h"
#include "records/time/AppTime.h"
#include "runner/session/CoreRunnerManager.h"

#include <ranges>
#include <regex>
#include <sstream>

namespace VORN::Tarnox {
namespace {

/// Whatever the player holds that a claim or a purchase adds to.
std::vector<int> Holdings() {
    const WalletModel& wallet = *AppManagers::Profiles().Current->Wallet;
    std::vector<int> held;
    for (const CurrencyType type : {CurrencyType::Coins, CurrencyType::Keys, CurrencyType::Hoverboards,
                                    CurrencyType::HeadStarts, CurrencyType::ScoreBoosters, CurrencyType::EventCoins})
        held.push_back(wallet.GetCurrency(type));
    return held;
}

bool Gained(const std::vector<int>& before, const std::vector<int>& after) {
    return std::ranges::any_of(std::views::iota(size_t{0}, before.size()),
                               [&](size_t index) { return after[index] > before[index]; });
}

/// Whether a text shows a time or a count below zero. The timers cut a span into counts that they show only when
/// above zero ("2d 3h ", "3m 20s"), so a minus before a digit, or right after one, is a timer gone past its end.
bool ReadsBelowZero(const std::string& text) {
    static const std::regex minus(R"((^|[^A-Za-z])(-|\xE2\x88\x92)\s*\d|\d(-|\xE2\x88\x92)($|[^\dA-Za-z]))");
    return std::regex_search(text, minus);
}

std::optional<std::string> NegativeTimer() {
    for (const VisibleObject& object : EventSystem::VisibleObjects()) {
        if (ReadsBelowZero(object.Text))
            return object.Name + ": \"" + object.Text + "\"";
    }
    return std::nullopt;
}

TEST(NegativeTimers, AreSeenWhereverTheirMinusStands) {
    for (const char* below : {"-1s", "Ends in -3h 2m", "0-", "00:0-5",
                              "\xE2\x88\x92"
                              "2d",
                              "in - 4m", "-0s"})
        EXPECT_TRUE(ReadsBelowZero(below)) << below;
    for (const char* fine : {"2d 3h ", "Ends in 13h 59m ", "x-2", "e-mail", "Day 1", "0/5", "+50% more", ""})
        EXPECT_FALSE(ReadsBelowZero(fine)) << fine;
}

/// One of the features that keep time, as a player meets it: how he reaches its screen, what he claims there, and
/// which period a claim pays for, so that a clock moved back to a period that has paid can pay nothing more.
struct Feature {
    const char* Name;
    DateTime Start; ///< A time at which it runs with the shipped data.
    const char* SetUp;
    /// From the home screen to the feature's screen. It may fail where the feature does not run at that time.
    std::string (*Open)();
    /// On its screen: claims, or buys, what it offers now; empty where a player cannot claim on the screen.
    std::string (*Claim)();
    std::string (*Period)(); ///< Of the claim that `Claim` would make now.
    int PerPeriod = 1;       ///< Claims that a period pays.
    /// On its screen: what shows a time other than the clock's, as a screen left behind by a move would.
    std::optional<std::string> (*Stale)() = nullptr;
    friend void PrintTo(const Feature& feature, std::ostream* out) { *out << feature.Name; }
};

std::string LocalDay() {
    return AppCore::Time().ClientLocalTime().Date().ToIso8601();
}

const Feature Features[] = {
    {"Calendar", DateTime(2026, 6, 16, 10, 0, 0, DateTimeKind::Utc), "set-currency Keys 0",
     [] { return std::string("tap CalendarButton\nwait-view ui_calendar_popup_view 3\nframes 20"); },
     [] {
         // Today's gift, as its label tells the player.
         const auto calendar = AppManagers::Calendars().GetActiveCalendar();
         const int today = calendar ? AppManagers::Calendars().GetDailyGiftIndex(*calendar) : -1;
         return today < 0 ? std::string() : fmt::format("tap Day{}\nframes 120", today + 1);
     },
     [] {
         const auto calendar = AppManagers::Calendars().GetActiveCalendar();
         return calendar ? calendar->CalendarID + " " + LocalDay() : std::string();
     },
     1,
     []() -> std::optional<std::string> {
         // A day that the clock has not reached is not there to be claimed.
         const auto calendar = AppManagers::Calendars().GetActiveCalendar();
         const DateTime today = AppCore::Time().ClientTime().Date();
         for (const auto& day : calendar ? calendar->DailyRewardStates : decltype(calendar->DailyRewardStates)()) {
             if (day && day->Status == CalendarRewardStatus::Unclaimed && day->ClaimDate.Date() > today)
                 return "the gift of " + day->ClaimDate.ToIso8601() + " can be claimed";
         }
         return std::nullopt;
     }},
    {"TimedOffer", DateTime(2026, 6, 16, 10, 0, 0, DateTimeKind::Utc), "set-currency Coins 100000",
     [] { return std::string("tap StoreButton\nwait-view ui_store_view 3\nframes 30\ntap OffersTab\nframes 60"); },
     [] {
         // The day's deal, by its price: each of its three products has its own.
         for (const char* price : {"450", "1,100", "1,600"}) {
             const auto shown = EventSystem::VisibleObjects();
             if (std::ranges::any_of(shown, [&](const VisibleObject& object) { return object.Text == price; }))
                 return fmt::format("tap-row Face {}\nframes 120", price);
         }
         return std::string();
     },
     // A clock set back draws the deal afresh, and the new draw has counts of its own.
     [] {
         const auto offered = AppManagers::Profiles().Current->Shop->GetResolvedPromotion("daily_deal");
         return "daily deal " + LocalDay() + (offered ? " drawn at " + offered->OfferTime.ToIso8601() : "");
     },
     2,
     []() -> std::optional<std::string> {
         // The deal on offer is the day's, which ends within the day.
         const auto deal = ShopManager::GetScheduledPromotionData("daily_deal");
         const auto offered = AppManagers::Profiles().Current->Shop->GetResolvedPromotion("daily_deal");
         const TimeSlotStatus today = deal ? SchedulerManager::GetTimeSlotStatus(deal->TimeSlot()) : TimeSlotStatus();
         if (today.Happening && offered &&
             (offered->OfferTime < today.StartTime || offered->OfferTime >= today.EndTime))
             return "the deal on offer is that of " + offered->OfferTime.ToIso8601();
         for (const VisibleObject& object : EventSystem::VisibleObjects()) {
             if (object.Name == "Time" && object.Text.starts_with("Ends in") &&
                 object.Text.find("d ") != std::string::npos)
                 return "the day's deal " + object.Text;
         }
         return std::nullopt;
     }},
    {"Season", DateTime(2026, 12, 30, 10, 0, 0, DateTimeKind::Utc),
     "open ui_season_hunt_view\nwait-view ui_new_season_hunt_popup_view 3\ntap Go\nwait-view ui_season_hunt_view 3",
     [] { return std::string("open ui_season_hunt_view\nwait 3"); },
     [] { return std::string("tap SeasonTier0\nframes 90"); },
     [] { return "season " + AppManagers::SeasonHunt().GetSeasonIdIfExists(); }},
    {"Challenge", DateTime(2026, 6, 20, 10, 0, 0, DateTimeKind::Utc), "frames 10",
     [] { return std::string("tap WorldTourButton\nwait-view ui_world_tour_view 3\nframes 60"); },
     [] {
         return std::string("challenge-score dailyChallenge 3750\nopen-challenge dailyChallenge\nframes 240\n"
                            "tap Tier2\nframes 60");
     },
     [] {
         const auto daily = AppManagers::Challenges().GetChallenge("dailyChallenge");
         return daily ? "daily challenge " + daily->StartDate.ToIso8601() : std::string();
     }},
    // A run of the week puts the player in its ranking; once the week is over, its result pays.
    {"TopRun", DateTime(2026, 6, 17, 10, 0, 0, DateTimeKind::Utc),
     "open ui_top_run_and_leaderboards_view\nframes 300\nback\nframes 30\ntap PlayButton\nframes 200\nautopilot 20",
     [] { return std::string("open ui_top_run_and_leaderboards_view\nframes 300"); },
     [] { return std::string("tap TopRunResultButton\nframes 300"); },
     [] {
         const Shared<TopRunGroup>& week = AppManagers::TopRun().ActiveTopRun;
         return week && week->HasExpired() ? "the week of " + week->start.ToIso8601() : std::string();
     }},
    {"Events", DateTime(2026, 6, 17, 10, 0, 0, DateTimeKind::Utc), "frames 10",
     [] { return std::string("open ui_word_hunt_view\nframes 60"); }, [] { return std::string(); },
     [] { return std::string(); }},
};

class ClockMovesOn : public AbuseTest, public testing::WithParamInterface<Feature> {
protected:
    /// Hours, forward and back across hours, days, weeks, a season and a month; each pair comes back where it began.
    static std::vector<double> Moves() {
        static constexpr double Short[] = {1,   -1,   13,  -13,  24,  -24, 25,   -49, 24,
                                           168, -168, 336, -336, -72, 72,  -720, 720};
        if (!IsLong())
            return {std::begin(Short), std::end(Short)};
        std::mt19937 random(34);
        static constexpr double Steps[] = {1, 5, 13, 24, 48, 168, 720};
        std::vector<double> moves;
        double at = 0;
        for (int move = 0; move < 150; ++move) {
            double step = Steps[random() % std::size(Steps)] * (random() % 2 ? 1 : -1);
            if (std::abs(at + step) > 24 * 60)
                step = -step;
            moves.push_back(step);
            at += step;
        }
        return moves;
    }

    /// Backs out to the home screen, as a player would; a screen that lets him go nowhere is stuck.
    static void LeaveForHome(Driver& game) {
        for (int presses = 0; presses < 6 && !game.IsViewReady("ui_main_menu_view"); ++presses) {
            game.Back();
            game.Frames(30);
        }
        GoHome(game);
    }

    static void RequireNoNegativeTimer(std::string_view where) {
        if (const auto timer = NegativeTimer())
            Require(false, fmt::format("{} shows a time below zero: {}", where, *timer));
    }
};

TEST_P(ClockMovesOn, NoRewardTwiceNoNegativeTimerAndNoStuckScreen) {
    const Feature& feature = GetParam();
    Clock = feature.Start;
    const auto problems = MakeCrossProcess<std::array<char, 4096>>();
    const bool played = Session([&](Driver& game) {
        const auto note = [&](const std::string& problem) {
            const std::string all = std::string(problems->data()) + problem + "\n";
            std::strncpy(problems->data(), all.c_str(), problems->size() - 1);
        };
        GoHome(game);
        Lines(game, feature.SetUp);
        LeaveForHome(game);
        std::map<std::string, int> paid; ///< Claims paid, by their period.
        double hours = 0;
        const auto visit = [&](const std::string& when) {
            // One claim more than the period pays, each from the screen anew: the last must find nothing.
            for (int attempt = 0; attempt <= feature.PerPeriod; ++attempt) {
                try {
                    Lines(game, feature.Open());
                } catch (const DriveException&) {
                    return; // It does not run at this time.
                }
                game.Frames(60);
                RequireNoNegativeTimer(feature.Name + std::string(" ") + when);
                if (const auto stale = feature.Stale ? feature.Stale() : std::nullopt)
                    note(fmt::format("{}, {}: {}", feature.Name, when, *stale));
                const std::string claim = feature.Claim();
                const std::string period = feature.Period();
                if (claim.empty() || period.empty())
                    return LeaveForHome(game);
                const std::vector<int> before = Holdings();
                try {
                    Lines(game, claim);
                } catch (const DriveException&) {
                    // Nothing to claim.
                }
                LeaveForHome(game);
                if (Gained(before, Holdings()) && ++paid[period] > feature.PerPeriod)
                    note(fmt::format("{}, {}: the period {} paid again.", feature.Name, when, period));
            }
        };
        visit("at the start");
        for (const double move : Moves()) {
            hours += move;
            const std::string when = fmt::format("{:+}h, at {:+}h", move, hours);
            fmt::print(stderr, "The clock moves {}.\n", when);
            game.AdvanceClock(TimeSpan::FromHours(move));
            game.Frames(120);
            RequireNoNegativeTimer(fmt::format("{} {}", feature.Name, when));
            LeaveForHome(game);
            RequireNoNegativeTimer(fmt::format("The home screen {}", when));
            visit(when);
        }
        Require(!paid.empty() || feature.Claim().empty(), "Nothing was ever claimed, so nothing was proved.");
    });
    EXPECT_TRUE(played);
    EXPECT_STREQ(problems->data(), "");
}

// The letter hunts pay for what is spelt in runs: the day's word its day's reward and a step of the streak, each name
// of the weekend hunt a box. A run at every stop of the clock spells all there is to spell.
class ClockMovesHunts : public ClockMovesOn {};

TEST_F(ClockMovesHunts, PayEachDayAndEachWeekendOnce) {
    Clock = DateTime(2026, 6, 20, 10, 0, 0, DateTimeKind::Utc); // A Saturday: the weekend hunt runs.
    const auto problems = MakeCrossProcess<std::array<char, 4096>>();
    const auto words = MakeCrossProcess<int>();
    const auto names = MakeCrossProcess<int>();
    const testing::AssertionResult played = Session([&](Driver& game) {
        const auto note = [&](const std::string& problem) {
            const std::string all = std::string(problems->data()) + problem + "\n";
            std::strncpy(problems->data(), all.c_str(), problems->size() - 1);
        };
        GoHome(game);
        std::string when = "at the start";
        std::map<std::string, int> paid; ///< Words paid by their day, names by their weekend.
        const auto pay = [&](const std::string& period) {
            if (++paid[period] > 1)
                note(fmt::format("{}: {} paid again.", when, period));
        };
        AppManagers::WordHunt().OnWordHuntCompleted.Add([&] { ++*words, pay("the word of " + LocalDay()); });
        AppManagers::CharacterHunt().OnCharacterHuntCompleted.Add([&] {
            ++*names;
            const DateTime weekend = AppManagers::CharacterHunt().GetCharacterHuntTimeStatus().StartTime;
            pay(fmt::format("{} of the weekend of {}", AppManagers::CharacterHunt().LastCharacterCompleted,
                            weekend.ToIso8601()));
        });
        std::string furthest; ///< The latest day that the clock has reached.
        int streakThere = 0;  ///< The streak as it stood when the clock last left that day.
        int daysPaid = 0;
        const int streakBefore = Profile().WordHunt->CurrentStreak;
        const auto visit = [&] {
            const std::string today = LocalDay();
            const int streak = Profile().WordHunt->CurrentStreak;
            // Back to a day that has been, the streak is as it was; no day that has been breaks it.
            if (!furthest.empty() && today <= furthest && streak != streakThere)
                note(fmt::format("{}: the streak is {}, on {} it was {}.", when, streak, furthest, streakThere));
            // A popup may open over the home screen and swallow the tap.
            for (int tries = 0; !game.IsViewReady("ui_season_hunt_view"); ++tries) {
                Require(tries < 5, "The hunts screen does not open " + when + ".");
                GoHome(game);
                game.Frames(30);
                if (game.IsViewReady("ui_main_menu_view"))
                    game.Tap("HuntsButton");
                game.Frames(90);
            }
            RequireNoNegativeTimer("The word hunt " + when);
            Lines(game, "tap DailyEventTab\nframes 60");
            RequireNoNegativeTimer("The weekend hunt " + when);
            StartRun(game);
            const int before = *words;
            for (int letter = 0; letter < 24; ++letter)
                Lines(game, "raise WordHuntLetterPickedUp\nraise CharacterLetterPickedUp\nframes 2");
            daysPaid += *words - before;
            GoHome(game);
            if (today >= furthest)
                furthest = today, streakThere = Profile().WordHunt->CurrentStreak;
            if (Profile().WordHunt->CurrentStreak > streakBefore + daysPaid)
                note(fmt::format("{}: the streak is {} after {} words from {}.", when,
                                 Profile().WordHunt->CurrentStreak, daysPaid, streakBefore));
        };
        visit();
        double hours = 0;
        for (const double move : Moves()) {
            hours += move;
            when = fmt::format("{:+}h, at {:+}h", move, hours);
            fmt::print(stderr, "The clock moves {}.\n", when);
            game.AdvanceClock(TimeSpan::FromHours(move));
            game.Frames(120);
            LeaveForHome(game);
            visit();
        }
        Require(*words > 0 && *names > 0, "No word and no name was ever completed, so nothing was proved.");
    });
    EXPECT_TRUE(played);
    EXPECT_STREQ(problems->data(), "");
}

INSTANTIATE_TEST_SUITE_P(Abuse, ClockMovesOn, testing::ValuesIn(Features),
                         [](const auto& info) { return info.param.Name; });

class ClockMoves : public AbuseTest {};

TEST_F(ClockMoves, AClockSetBackAYearLosesNothing) {
    ASSERT_TRUE(SaveSomeProgress());
    Clock = Clock.AddDays(-365);
    EXPECT_TRUE(Session([](Driver& game) { GoHome(game), RequireProgress(), PlayOneRun(game); }));
}

} // namespace
} // namespace VORN::Tarnox
