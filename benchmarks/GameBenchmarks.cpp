// The whole game on its shipped assets. The game starts once in a process, so ./bench runs each of these by itself,
// with TARNOX_BENCH_DATA naming a returning player's data folder and TARNOX_BENCH_CLOCK the time at which that player
// comes back. The results are the counters.

#include "GameBench.h"
#include "drive/Script.h"
#include "engine/render/RenderPipeline.h"
#include "platform/Application.h"
#include "ui/navigation/ViewConfigIds.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <fstream>
#include <sstream>
#include <sys/resource.h>
#include <thread>
#include <unistd.h>

namespace VORN::Tarnox {
namespace {

using Clock = std::chrono::steady_clock;

constexpr int FramesPerMinute = 60 * Driver::FramesPerSecond;

double ProcessAgeMS() {
    constexpr int StartTimeField = 22;
    std::ifstream stat("/proc/self/stat");
    std::string field;
    for (int index = 0; index < StartTimeField; ++index)
        stat >> field;
    timespec now{};
    clock_gettime(CLOCK_BOOTTIME, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6 -
           std::stod(field) * 1e3 / static_cast<double>(sysconf(_SC_CLK_TCK));
}

/// The process's CPU time so far, all its threads together, also those that have ended.
double ProcessCpuMS() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto milliseconds = [](const timeval& time) {
        return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_usec) / 1e3;
    };
    return milliseconds(usage.ru_utime) + milliseconds(usage.ru_stime);
}

/// Drawn, and paced as in a window at 60 frames a second. The start is over once the frame that shows the home screen
/// is drawn: after the loading screen every frame is.
void Start(benchmark::State& state) {
    for (auto _ : state) {
        Driver::Options options = GameOptions(GameHost::Output::Offscreen);
        options.Paced = true;
        Driver game(options);
        game.WaitUntil("the home screen",
                       [&] { return !Application::IsStarting && game.IsViewReady(ViewConfigIds::UiMainMenuView); });
        state.counters["start_ms"] = ProcessAgeMS();
    }
}

/// Steps the game as the window's own loop does: a frame, then a sleep to the next sixtieth of a second.
void PlayPaced(Driver& game, double seconds) {
    const auto period = std::chrono::microseconds(1'000'000 / Driver::FramesPerSecond);
    Clock::time_point due = Clock::now();
    for (int frame = 0; frame < std::lround(seconds * Driver::FramesPerSecond); ++frame) {
        game.Frames(1);
        due = std::max(due + period, Clock::now());
        std::this_thread::sleep_until(due);
    }
}

/// CPU milliseconds for each frame of a screen that is left alone.
double IdleCpuMSPerFrame(Driver& game) {
    constexpr double Seconds = 10;
    PlayPaced(game, 2); // what opening the screen started has settled
    const double before = ProcessCpuMS();
    PlayPaced(game, Seconds);
    return (ProcessCpuMS() - before) / (Seconds * Driver::FramesPerSecond);
}

/// Runs lines of the driver's script.
void Play(Driver& game, std::string_view lines) {
    std::istringstream script{std::string(lines)};
    std::ostringstream out;
    PlayScript(game, script, out);
}

/// The home screen, clear and under a popup, the screens that turn a model (a board won, on the menu character; a box
/// bought, before and after it opens), and the pause screen in the real window at 768x1024, held to 60 frames a second,
/// as a player who leaves the phone on the table sees them; ./bench gives it a display. The memory is read before the
/// popup opens.
void MenuIdle(benchmark::State& state) {
    for (auto _ : state) {
        Driver::Options options = GameOptions(GameHost::Output::Window);
        options.Host.Size = glm::ivec2(768, 1024);
        Driver game(options);
        game.WaitForView(ViewConfigIds::UiMainMenuView);
        const double home = IdleCpuMSPerFrame(game);
        state.counters["home_rss_mb"] = MemoryMB("VmHWM");

        // A popup that dims the home screen, as the day's calendar does.
        game.Tap("CalendarButton");
        game.WaitForView(ViewConfigIds::UiCalendarPopupView);
        const double popup = IdleCpuMSPerFrame(game);
        game.Back();
        game.WaitForView(ViewConfigIds::UiMainMenuView);
        PlayPaced(game, 1); // a button takes no tap so soon after the last

        // "You got" with a board that the player has not had, turning from side to side.
        Play(game, "grant Hoverboard glider.default 1");
        game.WaitForView(ViewConfigIds::UiGetBoardView);
        const double board = IdleCpuMSPerFrame(game);
        game.Tap("Continue");
        game.WaitForView(ViewConfigIds::UiMainMenuView);
        PlayPaced(game, 1);

        // A box bought in the store, rocking as it waits to be opened, then the prize that came out of it, turning.
        Play(game, "tap StoreButton\nwait-view ui_store_view\nwait 1\ntap BoostsTab\nwait 1\nset-currency Coins 500\n"
                   "tap-in Boost4 Buy\nwait-view ui_open_lootbox_view\n");
        const double box = IdleCpuMSPerFrame(game);
        Play(game, "tap Touch\nwait 2\n");
        const double prize = IdleCpuMSPerFrame(game);
        Play(game, "tap Touch\nwait-view ui_store_view\nwait 1\nback\nwait-view ui_main_menu_view\nwait 1\n");

        game.Tap("PlayButton");
        game.WaitForView(ViewConfigIds::UiRunView);
        PlayPaced(game, 1.5);
        game.Back();
        game.WaitForView(ViewConfigIds::UiPauseView);
        const double pause = IdleCpuMSPerFrame(game);
        state.counters["menu_cpu_ms_per_frame_home"] = home;
        state.counters["menu_cpu_ms_per_frame_pause"] = pause;
        state.counters["menu_cpu_ms_per_frame_popup"] = popup;
        state.counters["menu_cpu_ms_per_frame_board"] = board;
        state.counters["menu_cpu_ms_per_frame_box"] = box;
        state.counters["menu_cpu_ms_per_frame_prize"] = prize;
        state.counters["menu_cpu_ms_per_frame_model"] = std::max({board, box, prize});
        state.counters["menu_cpu_ms_per_frame"] = std::max(home, pause);
    }
}

/// What a screen left alone costs over a stretch of real time.
struct IdleFigures {
    double CpuMSPerFrame;
    double FramesPerSecond;
};

IdleFigures MeasureIdle(Driver& game, double seconds) {
    PlayPaced(game, 2);
    const double cpuBefore = ProcessCpuMS();
    const Clock::time_point start = Clock::now();
    const int frames = std::lround(seconds * Driver::FramesPerSecond);
    PlayPaced(game, seconds);
    const double elapsed = std::chrono::duration<double>(Clock::now() - start).count();
    return {(ProcessCpuMS() - cpuBefore) / frames, frames / elapsed};
}

/// The home screen clear and under a popup, 20 s each, in the real window at 768x1024: what scripts/sidebyside sets
/// beside another game's menus at the same count of pixels. The peak memory of each is read at its end.
void MenuSideBySide(benchmark::State& state) {
    constexpr double Seconds = 20;
    for (auto _ : state) {
        Driver::Options options = GameOptions(GameHost::Output::Window);
        options.Host.Size = glm::ivec2(768, 1024);
        Driver game(options);
        game.WaitForView(ViewConfigIds::UiMainMenuView);
        const IdleFigures home = MeasureIdle(game, Seconds);
        state.counters["home_cpu_ms_per_frame"] = home.CpuMSPerFrame;
        state.counters["home_fps"] = home.FramesPerSecond;
        state.counters["home_peak_mb"] = MemoryMB("VmHWM");

        game.Tap("CalendarButton");
        game.WaitForView(ViewConfigIds::UiCalendarPopupView);
        const IdleFigures popup = MeasureIdle(game, Seconds);
        state.counters["popup_cpu_ms_per_frame"] = popup.CpuMSPerFrame;
        state.counters["popup_fps"] = popup.FramesPerSecond;
        state.counters["popup_peak_mb"] = MemoryMB("VmHWM");
    }
}

void RunDrawn(benchmark::State& state) {
    Player player(GameHost::Output::Offscreen);
    std::vector<double> times;
    FrameStats most;
    for (auto _ : state) {
        times.push_back(player.PlayFrame().Milliseconds);
        most.Triangles = std::max(most.Triangles, RenderPipeline::Stats().Triangles);
        most.Draws = std::max(most.Draws, RenderPipeline::Stats().Draws);
    }
    state.counters["frame_ms_p50"] = Percentile(times, 0.5);
    state.counters["frame_ms_p99"] = Percentile(times, 0.99);
    state.counters["triangles_max"] = most.Triangles;
    state.counters["draws_max"] = most.Draws;
}

void RunSimulated(benchmark::State& state) {
    Player player(GameHost::Output::None);
    std::vector<double> times;
    std::vector<double> counts;
    for (auto _ : state) {
        const Player::Frame frame = player.PlayFrame();
        times.push_back(frame.Milliseconds);
        counts.push_back(frame.Allocations);
    }
    state.counters["sim_ms_p50"] = Percentile(times, 0.5);
    state.counters["sim_ms_p999"] = Percentile(times, 0.999);
    state.counters["allocations_p50"] = Percentile(counts, 0.5);
}

void RunForAnHour(benchmark::State& state) {
    Player player(GameHost::Output::None);
    int frames = 0;
    double settled = 0;
    for (auto _ : state) {
        player.PlayFrame();
        if (++frames == 5 * FramesPerMinute)
            settled = MemoryMB("VmRSS");
    }
    state.counters["rss_growth_mb_run"] = MemoryMB("VmRSS") - settled;
}

BENCHMARK(Start)->Iterations(1);
BENCHMARK(MenuIdle)->Iterations(1);
BENCHMARK(MenuSideBySide)->Iterations(1);
BENCHMARK(RunDrawn)->Iterations(FramesPerMinute);
BENCHMARK(RunSimulated)->Iterations(5 * FramesPerMinute);
BENCHMARK(RunForAnHour)->Iterations(60 * FramesPerMinute);

} // namespace
} // namespace VORN::Tarnox
