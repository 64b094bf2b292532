#include "app/GameHost.h"

#include "app/FramePacer.h"
#include "core/EngineLog.h"
#include "core/Time.h"
#include "engine/render/RenderPipeline.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/Scene.h"
#include "platform/Application.h"
#include "platform/Folders.h"
#include "platform/HttpClient.h"
#include "platform/Input.h"
#include "platform/OffscreenDisplay.h"
#include "platform/Preferences.h"
#include "platform/Screen.h"
#include "platform/UrlOpener.h"
#include "platform/Window.h"

#include <malloc.h>
#include <thread>

namespace VORN::Tarnox {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;
using Seconds = std::chrono::duration<float>;

constexpr double QuitGraceSeconds = 2;
constexpr auto PausedPollInterval = 50ms;

std::filesystem::path AdoptDataFolder(const std::filesystem::path& folder) {
    if (!folder.empty()) {
        Platform::Folders::SetPersistent(folder);
    }
    if (Platform::Folders::MachineCache().empty()) {
        Platform::Folders::SetMachineCache(Platform::Folders::DefaultMachineCache());
    }
    return Platform::Folders::Persistent();
}

/// The allocator's defaults favour speed over memory in ways this game does not need: an arena for each worker
/// that ever allocated, and a threshold for handing large blocks to the system that rises as large pictures and
/// files are read and freed, so that they are kept in the heap afterwards. Frames allocate nothing, so neither
/// buys time here; together they cost some 5 MB at the peak. The workers share one arena beside the main thread's:
/// one arena for every thread would keep under half a megabyte less, but the start, when workers read and decode
/// beside the main thread, would wait some 40 ms on its lock.
void KeepTheHeapSmall() {
    constexpr int LargeBlockBytes = 128 << 10;
    mallopt(M_ARENA_MAX, 2);
    mallopt(M_MMAP_THRESHOLD, LargeBlockBytes);
    mallopt(M_TRIM_THRESHOLD, LargeBlockBytes);
}

std::unique_ptr<Platform::Display> OpenDisplay(const GameHost::Options& options) {
    if (options.Shown == GameHost::Output::Window) {
        return std::make_unique<Platform::Window>(options.Size);
    }
    const glm::ivec2 size = options.Size.value_or(glm::ivec2(Screen::DefaultWidth, Screen::DefaultHeight));
    if (options.Shown == GameHost::Output::Offscreen) {
        return std::make_unique<Platform::OffscreenDisplay>(size.x, size.y);
    }
    Screen::SetSize(size.x, size.y);
    return nullptr;
}

/// Lets work that hops between workers and the main thread run on, without frames, until it rests or time is up.
void LetWorkFinish() {
    constexpr int QuietDrainsNeeded = 4;
    const Stopwatch waited;
    for (int quiet = 0; quiet < QuietDrainsNeeded && waited.ElapsedSeconds() < QuitGraceSeconds;) {
        const bool wasBusy = Workers::Busy();
        MainThread::Drain();
        quiet = wasBusy || Workers::Busy() ? 0 : quiet + 1;
        std::this_thread::sleep_for(1ms);
    }
}

} // namespace

GameHost::GameHost(const Options& options)
    : _lock((KeepTheHeapSmall(), AdoptDataFolder(options.DataFolder))), _display(OpenDisplay(options)),
      _services(options.Services) {
    TypeRegistry::Freeze();
    if (options.Shown == Output::Window) {
        _audio.emplace();
    }
    Platform::UrlOpener::SetLaunching(options.Shown == Output::Window);
    Application::LaunchUrl = options.LaunchUrl;
    Application::IsDebug = options.Debug;

    try {
        if (!options.FirstScene.empty()) {
            Scene::Load(options.FirstScene);
        }
    } catch (...) {
        Quit(); // no destructor will run, and the display must outlive what was loaded
        throw;
    }
}

GameHost::~GameHost() {
    Quit();
}

void GameHost::Step(float seconds) {
    if (_display) {
        _display->PumpEvents();
    }
    if (std::exchange(_hadFocus, Application::IsFocused()) && !Application::IsFocused()) {
        Platform::Preferences::Save();
    }

    Input::BeginFrame();
    FrameLoop::Step(seconds);
    if (_display && RenderPipeline::IsPictureNew()) {
        _display->Present(RenderPipeline::ChangedParts());
    }
}

void GameHost::Run() {
    Clock::time_point lastFrame = Clock::now();
    FramePacer pacer;
    while (!Application::IsQuitRequested()) {
        if (Application::IsPaused()) {
            _display->PumpEvents();
            MainThread::Drain(); // the saves that the pause began must still finish
            std::this_thread::sleep_for(PausedPollInterval);
            lastFrame = Clock::now();
            continue;
        }
        const bool drawn = pacer.BeginFrame();
        const Clock::time_point now = Clock::now();
        Step(Seconds(now - std::exchange(lastFrame, now)).count());
        std::this_thread::sleep_until(pacer.EndFrame(drawn));
    }
}

void GameHost::Quit() {
    Guarded([] { Application::Quitting.Raise(); });
    LetWorkFinish();
    Platform::HttpNetwork::SetOffline(true);
    Workers::WaitUntilIdle();

    FrameLoop::Shutdown();
    Workers::WaitUntilIdle();
    MainThread::Clear();
    Platform::Preferences::Save();
    // A game started after this one in the process begins its clocks and input as the first one did.
    Time::Reset();
    Input::Reset();
    Application::Reset();
}

} // namespace VORN::Tarnox
