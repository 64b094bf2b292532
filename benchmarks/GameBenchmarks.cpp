// The whole game on its shipped assets. The game starts once in a process, so ./bench runs each of these by itself,
// with TARNOX_BENCH_DATA naming a returning player's data folder and TARNOX_BENCH_CLOCK the time at which that player
// comes back. The results are the counters.

#include "core/Format.h"
#include "drive/Autopilot.h"
#include "engine/render/RenderPipeline.h"
#include "records/channels/LegacyEventLibrary.h"
#include "runner/character/CharacterInfo.h"
#include "runner/character/MainCharacterSystem.h"
#include "runner/character/motor/CharacterMotor.h"
#include "runner/flow/machine/CombinedStateMachine.h"
#include "runner/world/route/RouteGenerationSystem.h"
#include "ui/navigation/ViewConfigIds.h"

#include <benchmark/benchmark.h>
#include <chrono>
#include <fstream>
#include <sys/resource.h>
#include <thread>
#include <unistd.h>

namespace {
thread_local int64_t allocations = 0;
}

// The sanitizers bring their own.
#if !__has_feature(address_sanitizer) && !__has_feature(thread_sanitizer)
void* operator new(size_t size) {
    ++allocations;
    if (void* memory = std::malloc(size ? size : 1))
        return memory;
    throw std::bad_alloc();
}
void operator delete(void* memory) noexcept {
    std::free(memory);
}
void operator delete(void* memory, size_t) noexcept {
    std::free(memory);
}
#endif

namespace VORN::Tarnox {
namespace {

using Clock = std::chrono::steady_clock;
using RunState = CombinedStateMachineState;

constexpr int FramesPerMinute = 60 * Driver::FramesPerSecond;

Driver::Options GameOptions(GameHost::Output shown) {
    const char* folder = std::getenv("TARNOX_BENCH_DATA");
    if (!folder)
        throw DriveException("TARNOX_BENCH_DATA is not set; run ./bench.");
    Driver::Options options;
    // Left to the machine's date, a season or a city that opens after the folder was played greets the player with a
    // popup over the home screen, and no two days would measure the same game.
    if (const char* clock = std::getenv("TARNOX_BENCH_CLOCK")) {
        options.Clock = DateTime::TryParse(clock);
        if (!options.Clock)
            throw DriveException(Format("TARNOX_BENCH_CLOCK holds no time: {0}", clock));
    }
    options.Host.DataFolder = folder;
    options.Host.Shown = shown;
    options.Host.Size = glm::ivec2(540, 960);
    return options;
}

/// A line of /proc/self/status, in megabytes.
double MemoryMB(std::string_view key) {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with(key))
            return std::stod(line.substr(key.size() + 1)) / 1024;
    }
    return NAN;
}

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

double Percentile(std::vector<double> samples, double share) {
    const auto at = samples.begin() + std::lround(share * static_cast<double>(samples.size() - 1));
    std::ranges::nth_element(samples, at);
    return *at;
}

/// Runs at top speed, one frame to a call, and starts again after each crash. Only frames of play count.
class Player {
public:
    explicit Player(GameHost::Output shown) : _game(GameOptions(shown)) {
        _game.WaitForView(ViewConfigIds::UiMainMenuView);
    }

    struct Frame {
        double Milliseconds;
        double Allocations;
    };

    Frame PlayFrame() {
        if (State() != RunState::Playing)
            StartRun();
        if (const auto swipe = _autopilot.Decide())
            Input::QueueSwipe(*swipe);

        const int64_t allocationsBefore = allocations;
        const Clock::time_point start = Clock::now();
        _game.Frames(1);
        return {std::chrono::duration<double, std::milli>(Clock::now() - start).count(),
                static_cast<double>(allocations - allocationsBefore)};
    }

private:
    template <class T>
    static Ref<T> System() {
        return SystemProvider::Instance()->GetSystem<T>();
    }
    static RunState State() { return System<RunStateSystem>()->CurrentState(); }

    void StartRun() {
        const auto channels = System<LegacyEventLibrary>();
        System<RouteGenerationSystem>()->DefaultRouteConfig()->OverrideSeed(++_runs);
        if (State() != RunState::MainMenu) {
            _game.Frames(3 * Driver::FramesPerSecond);
            if (State() != RunState::MainMenu)
                channels->PlayerQuitRun->Raise();
            _game.Frames(2 * Driver::FramesPerSecond);
        }
        channels->PlayerStartedRun->Raise();
        _game.WaitUntil("the run", [] { return State() == RunState::Playing; });
        System<MainCharacterSystem>()->MainCharacter()->Motor()->AdjustSpeedTarget(1);
    }

    Driver _game;
    Autopilot _autopilot;
    int _runs = 0;
};

/// Drawn, and held to 60 frames a second as in a window.
void Start(benchmark::State& state) {
    for (auto _ : state) {
        Driver game(GameOptions(GameHost::Output::Offscreen));
        Clock::time_point nextFrame = Clock::now();
        game.WaitUntil("the home screen", [&] {
            std::this_thread::sleep_until(nextFrame);
            nextFrame = Clock::now() + std::chrono::microseconds(1'000'000 / Driver::FramesPerSecond);
            return game.IsViewReady(ViewConfigIds::UiMainMenuView);
        });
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

/// The home screen and the pause screen in the real window at 768x1024, held to 60 frames a second, as a player who
/// leaves the phone on the table sees them; ./bench gives it a display. The memory is read before the run starts.
void MenuIdle(benchmark::State& state) {
    for (auto _ : state) {
        Driver::Options options = GameOptions(GameHost::Output::Window);
        options.Host.Size = glm::ivec2(768, 1024);
        Driver game(options);
        game.WaitForView(ViewConfigIds::UiMainMenuView);
        const double home = IdleCpuMSPerFrame(game);
        state.counters["home_rss_mb"] = MemoryMB("VmHWM");

        game.Tap("PlayButton");
        game.WaitForView(ViewConfigIds::UiRunView);
        PlayPaced(game, 1.5);
        game.Back();
        game.WaitForView(ViewConfigIds::UiPauseView);
        const double pause = IdleCpuMSPerFrame(game);
        state.counters["menu_cpu_ms_per_frame_home"] = home;
        state.counters["menu_cpu_ms_per_frame_pause"] = pause;
        state.counters["menu_cpu_ms_per_frame"] = std::max(home, pause);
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
    state.counters["rss_mb"] = MemoryMB("VmHWM");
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
    state.counters["rss_growth_mb"] = MemoryMB("VmRSS") - settled;
}

BENCHMARK(Start)->Iterations(1);
BENCHMARK(MenuIdle)->Iterations(1);
BENCHMARK(RunDrawn)->Iterations(FramesPerMinute);
BENCHMARK(RunSimulated)->Iterations(5 * FramesPerMinute);
BENCHMARK(RunForAnHour)->Iterations(60 * FramesPerMinute);

} // namespace
} // namespace VORN::Tarnox
