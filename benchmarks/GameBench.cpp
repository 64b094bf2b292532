/*
 * Steps the whole game frame by frame and measures what a frame costs. The replaced operator new
 * adds to a counter kept per thread, so a frame's allocations are the difference between two
 * readings on the thread that steps the game. A Player first brings the game into a run if none is
 * being played, then queues the autopilot's swipe, and only then times one frame. The data folder
 * comes from the environment, and without it no options are made.
 */
#include "GameBench.h"

#include "core/Format.h"
#include "foundation/common/SystemProvider.h"
#include "records/channels/LegacyEventLibrary.h"
#include "runner/character/CharacterInfo.h"
#include "runner/character/MainCharacterSystem.h"
#include "runner/character/motor/CharacterMotor.h"
#include "runner/flow/machine/CombinedStateMachine.h"
#include "runner/flow/machine/RunStateSystem.h"
#include "runner/world/route/RouteGenerationSystem.h"
#include "ui/navigation/ViewConfigIds.h"

#include <chrono>
#include <fstream>

namespace {
thread_local int64_t allocations = 0;
}

// The sanitizers bring their own.
#if !__has_feature(address_sanitizer) && !__has_feature(thread_sanitizer)
void* operator new(size_t size) {
    ++allocations;
    // malloc may return null for a size of 0, which would pass for a lack of memory, so 0 asks for
    // one byte.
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

template <class T>
Ref<T> System() {
    return SystemProvider::Instance()->GetSystem<T>();
}

RunState State() {
    return System<RunStateSystem>()->CurrentState();
}

} // namespace

int64_t Allocations() {
    return allocations;
}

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

double MemoryMB(std::string_view key) {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        // The + 1 skips the colon after the key, and the value is in kB: "VmRSS:  204800 kB" gives
        // 200.
        if (line.starts_with(key))
            return std::stod(line.substr(key.size() + 1)) / 1024;
    }
    return NAN;
}

double Percentile(std::vector<double> samples, double share) {
    // Needs at least one sample. The index is rounded to the nearest: 5 samples at 0.5 give index
    // 2, the third smallest. nth_element reorders, hence the copy taken by value.
    const auto at = samples.begin() + std::lround(share * static_cast<double>(samples.size() - 1));
    std::ranges::nth_element(samples, at);
    return *at;
}

// _game refers into _ownGame, which must therefore stay declared before it.
Player::Player(GameHost::Output shown) : _ownGame(std::in_place, GameOptions(shown)), _game(*_ownGame) {
    _game.WaitForView(ViewConfigIds::UiMainMenuView);
}

Player::Player(Driver& game) : _game(game) {}

Player::Frame Player::PlayFrame() {
    if (State() != RunState::Playing)
        StartRun();
    if (const auto swipe = _autopilot.Decide())
        Input::QueueSwipe(*swipe);

    // Read after StartRun and the autopilot, so that neither counts towards the frame.
    const int64_t allocationsBefore = allocations;
    const Clock::time_point start = Clock::now();
    _game.Frames(1);
    return {std::chrono::duration<double, std::milli>(Clock::now() - start).count(),
            static_cast<double>(allocations - allocationsBefore)};
}

void Player::StartRun() {
    const auto channels = System<LegacyEventLibrary>();
    // Seeds go 1, 2, 3 from run to run, so routes vary within a process but come in the same order
    // in the next.
    System<RouteGenerationSystem>()->DefaultRouteConfig()->OverrideSeed(++_runs);
    if (State() != RunState::MainMenu) {
        // Three seconds of frames may bring the home screen by themselves; only if they don't is
        // the run quit.
        _game.Frames(3 * Driver::FramesPerSecond);
        if (State() != RunState::MainMenu)
            channels->PlayerQuitRun->Raise();
        _game.Frames(2 * Driver::FramesPerSecond);
    }
    channels->PlayerStartedRun->Raise();
    _game.WaitUntil("the run", [] { return State() == RunState::Playing; });
    System<MainCharacterSystem>()->MainCharacter()->Motor()->AdjustSpeedTarget(1);
}

} // namespace VORN::Tarnox
