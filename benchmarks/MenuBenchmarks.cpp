// The menus as a player walks them: from the home screen by taps to every view and tab of the meta game, a second on
// each, drawn at 540x960 as RunDrawn is. ./bench runs it on a returning player's data folder of its own. The results
// are the counters; the slowest openings go to standard error.

#include "GameBench.h"
#include "content/assets/AssetManager.h"
#include "core/Format.h"
#include "core/Text.h"
#include "drive/Script.h"
#include "ui/ThinkingOverlay.h"
#include "ui/UIManager.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <iostream>
#include <span>
#include <sstream>

namespace VORN::Tarnox {
namespace {

using Clock = std::chrono::steady_clock;

constexpr int FramesPerMinute = 60 * Driver::FramesPerSecond;
constexpr int Walks = 11; ///< The first fills what the game keeps; the ten after it show whether memory grows.

/// One move of the walk: what the player does, in lines of the driver's script, and the view that it shows, which may
/// be the one that was there (a tab). A move without a view only sets the scene, and is not timed.
struct Move {
    std::string_view Lines;
    std::string_view View;
};

/// The game's clock at the start: a season, a city event, the week's calendar, the day's hunt and the challenges run.
constexpr std::string_view Today = "2027-01-13T10:00:00Z";

/// What a player sees at the first visit of a screen only, seen before the walks so that each walk is the same. The
/// taps are a second apart, as a player's are: a button takes no click within a quarter second of another.
constexpr std::string_view FirstVisits = R"(wait-view ui_welcome_city_popup_view
wait 1
back
wait-view ui_main_menu_view
wait 1
tap HuntsButton
wait-view ui_new_season_hunt_popup_view
wait 1
tap Close
wait-view ui_season_hunt_view
wait 1
back
wait-view ui_main_menu_view
wait 1
tap MissionsButton
wait-view ui_missions_info_popup_view
wait 1
tap Action
wait-view ui_ftue_missions_view
wait 1
tap Action
wait-view ui_missions_view
wait 1
back
wait-view ui_main_menu_view
wait 1
tap WorldTourButton
wait-view ui_world_tour_view
wait 1
tap FreeTravelButton
wait-view ui_info_popup_view 20
wait 1
back
wait-view ui_main_menu_city_view
wait 1
tap BackButton
wait-view ui_world_tour_view 20
wait 1
back
wait-view ui_main_menu_view
wait 1
)";

/// Every view of the game but the developers' tools, reached from the home screen as a player reaches them.
constexpr Move Walk[] = {
    {"tap StoreButton", "ui_store_view"},
    {"tap OffersTab", "ui_store_view"},
    {"tap StoreTab", "ui_store_view"},
    {"tap BoostsTab", "ui_store_view"},
    // A box bought for coins, opened and tapped away.
    {"set-currency Coins 500", ""},
    {"tap-in Boost4 Buy", "ui_open_lootbox_view"},
    {"tap Touch", "ui_open_lootbox_view"},
    {"wait 2", ""}, // the box opens, and its prizes come out
    {"tap Touch", "ui_store_view"},
    {"back", "ui_main_menu_view"},
    // The crew, with another character and board in the 3D preview.
    {"tap CrewButton", "ui_characters_popup_view"},
    {"tap Cell_nimble", "ui_characters_popup_view"},
    {"tap BoardsTab", "ui_characters_popup_view"},
    {"tap Cell_manta", "ui_characters_popup_view"},
    {"back", "ui_main_menu_view"},
    {"tap InboxButton", "ui_mailbox_view"},
    {"back", "ui_main_menu_view"},
    {"tap CalendarButton", "ui_calendar_popup_view"},
    {"back", "ui_main_menu_view"},
    {"tap HuntsButton", "ui_season_hunt_view"},
    {"tap WordHuntTab", "ui_season_hunt_view"},
    {"tap DailyEventTab", "ui_season_hunt_view"},
    {"tap SeasonTab", "ui_season_hunt_view"},
    {"back", "ui_main_menu_view"},
    {"tap WorldTourButton", "ui_world_tour_view"},
    // The travel to a city and back, each behind its loading screen.
    {"tap FreeTravelButton", "ui_city_loading_view"},
    {"wait-view ui_main_menu_city_view 20", ""},
    {"tap BackButton", "ui_city_loading_view"},
    {"wait-view ui_world_tour_view 20", ""},
    {"back", "ui_main_menu_view"},
    {"tap TopRunButton", "ui_top_run_and_leaderboards_view"},
    {"tap LeaderboardsTab", "ui_top_run_and_leaderboards_view"},
    {"tap TopRunTab", "ui_top_run_and_leaderboards_view"},
    {"back", "ui_main_menu_view"},
    {"tap MissionsButton", "ui_missions_view"},
    {"tap AchievementsTab", "ui_missions_view"},
    {"tap MissionsTab", "ui_missions_view"},
    {"back", "ui_main_menu_view"},
    {"tap SettingsButton", "ui_settings_view"},
    {"tap LanguageButton", "ui_change_language_view"},
    {"back", "ui_settings_view"},
    {"tap SongButton", "ui_change_music_view"},
    {"back", "ui_settings_view"},
    {"tap CloseButton", "ui_main_menu_view"},
};

double MillisecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

/// The time and the heap allocations of each frame of the game, the driver's own work between frames aside.
class FrameRecorder {
public:
    explicit FrameRecorder(Driver& game) {
        // Room for every walk, in memory that is touched now: the growth of memory over the walks is the game's.
        for (std::vector<double>* samples : {&Milliseconds, &AllocationCounts}) {
            samples->resize(Walks * 8000);
            samples->clear();
        }
        game.OnFrameStarted.Add(&_listener, [this] {
            _start = Clock::now();
            _allocations = Allocations();
        });
        game.OnFrameEnded.Add(&_listener, [this] {
            Milliseconds.push_back(MillisecondsSince(_start));
            AllocationCounts.push_back(static_cast<double>(Allocations() - _allocations));
        });
    }

    /// When the last frame began.
    Clock::time_point LastStart() const { return _start; }

    std::vector<double> Milliseconds;
    std::vector<double> AllocationCounts;

private:
    Clock::time_point _start;
    int64_t _allocations = 0;
    struct : Trackable {
    } _listener;
};

/// The view is on top with nothing queued after it, its slices are out, and nothing that it asked for is still on its
/// way: the player sees all of it, perhaps still moving in.
bool ShowsWhole(std::string_view view) {
    const NavigationManager& navigation = UIManager::Navigation();
    return navigation.HasCurrentView() && !navigation.HasNavigationQueued() &&
           EqualsIgnoreCase(navigation.CurrentViewId(), view) && !ThinkingOverlay::IsShowing() &&
           !AssetManager::Instance().IsLoading();
}

void Play(Driver& game, std::string_view lines) {
    std::istringstream script{std::string(lines)};
    std::ostringstream out;
    PlayScript(game, script, out);
}

/// Of one move over all the walks, the worst.
struct MoveFigures {
    double OpenMS = 0;
    double FrameMS = 0;
    double AllocationsP50 = 0; ///< Of the frames after the view shows whole.
};

/// Plays every move once, and then a second on its view. A move is timed from the start of the frame that takes its
/// last input, the finger's release on which a button acts, to the end of the first frame that shows its view whole.
void WalkEveryView(Driver& game, const FrameRecorder& frames, std::vector<double>& opens,
                   std::vector<MoveFigures>& figures) {
    for (size_t index = 0; index < std::size(Walk); ++index) {
        const Move& move = Walk[index];
        if (move.View.empty()) {
            Play(game, move.Lines);
            continue;
        }
        const size_t first = frames.Milliseconds.size();
        Play(game, move.Lines);
        const Clock::time_point tapped = frames.LastStart();
        game.WaitUntil(Format("{0} whole after \"{1}\"", move.View, move.Lines), [&] { return ShowsWhole(move.View); });
        opens.push_back(MillisecondsSince(tapped));
        const size_t shown = frames.Milliseconds.size();
        game.Frames(Driver::FramesPerSecond);

        MoveFigures& worst = figures[index];
        worst.OpenMS = std::max(worst.OpenMS, opens.back());
        worst.FrameMS = std::ranges::max(std::span(frames.Milliseconds).subspan(first));
        worst.AllocationsP50 = std::max(
            worst.AllocationsP50,
            Percentile({frames.AllocationCounts.begin() + static_cast<ptrdiff_t>(shown), frames.AllocationCounts.end()},
                       0.5));
    }
}

/// What exceeds a budget, move by move, on standard error.
void Report(const std::vector<MoveFigures>& figures) {
    std::cerr << "The moves of the walk that exceed a budget, the worst of every walk:\n"
                 "   open ms  frame ms  allocations/frame  move\n";
    for (size_t index = 0; index < figures.size(); ++index) {
        const MoveFigures& worst = figures[index];
        if (worst.OpenMS > 100 || worst.FrameMS > 16.6 || worst.AllocationsP50 > 0)
            std::cerr << Format("{0,10:F1}{1,10:F1}{2,19}  {3} -> {4}\n", worst.OpenMS, worst.FrameMS,
                                worst.AllocationsP50, Walk[index].Lines, Walk[index].View);
    }
}

/// A game at the home screen at the walk's day, drawn offscreen, past what a player sees at a first visit only, with
/// the record of its frames from then on and the worst of each move.
struct WalkedGame {
    WalkedGame() : Frames(PastFirstVisits(Game)) {}

    static Driver::Options WalkOptions() {
        Driver::Options options = GameOptions(GameHost::Output::Offscreen);
        options.Clock = DateTime::TryParse(Today);
        return options;
    }

    static Driver& PastFirstVisits(Driver& game) {
        Play(game, FirstVisits);
        game.Frames(Driver::FramesPerSecond);
        return game;
    }

    Driver Game{WalkOptions()};
    const FrameRecorder Frames;
    std::vector<double> Opens;
    std::vector<MoveFigures> Figures = std::vector<MoveFigures>(std::size(Walk));
};

/// Every walk: the memory after each goes to standard error. The growth of memory over the last ten.
double WalkAll(WalkedGame& walked) {
    double settled = 0;
    std::cerr << "VmRSS after each walk, MB:";
    for (int walk = 0; walk < Walks; ++walk) {
        WalkEveryView(walked.Game, walked.Frames, walked.Opens, walked.Figures);
        // The driver's record of the analytics events is no memory of the game's.
        walked.Game.SentEvents = {};
        const double resident = MemoryMB("VmRSS");
        std::cerr << Format(" {0:F1}", resident) << std::flush;
        if (walk == 0)
            settled = resident;
    }
    std::cerr << '\n';
    return MemoryMB("VmRSS") - settled;
}

/// The walk, then ten more, then six minutes of play: the frames and openings of every walk, the growth of memory
/// over the last ten, and the most memory at the end.
void MenuWalk(benchmark::State& state) {
    for (auto _ : state) {
        WalkedGame walked;
        state.counters["rss_growth_mb_walks"] = WalkAll(walked);
        state.counters["menu_frame_ms_p99"] = Percentile(walked.Frames.Milliseconds, 0.99);
        state.counters["menu_allocations_p50"] = Percentile(walked.Frames.AllocationCounts, 0.5);
        state.counters["screen_open_ms_p99"] = Percentile(walked.Opens, 0.99);
        Report(walked.Figures);

        Player player(walked.Game);
        for (int frame = 0; frame < 6 * FramesPerMinute; ++frame)
            player.PlayFrame();
        state.counters["rss_mb"] = MemoryMB("VmHWM");
    }
}

/// The walks alone, for the growth of memory; ./bench runs them with the software driver drawing on the game's
/// thread. With threads of its own, the driver keeps the storage of pictures that have gone with the finished batches
/// that drew them, until it takes each again, which it does as its threads happen to run: the same walk, frame for
/// frame, then ends from 0 to 7 MB above the least, and two readings differ by that, whatever the game holds.
void MenuWalkMemory(benchmark::State& state) {
    for (auto _ : state) {
        WalkedGame walked;
        state.counters["rss_growth_mb_walks"] = WalkAll(walked);
    }
}

BENCHMARK(MenuWalk)->Iterations(1);
BENCHMARK(MenuWalkMemory)->Iterations(1);

} // namespace
} // namespace VORN::Tarnox
