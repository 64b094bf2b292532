/*
 * Plays the game frame by frame for play tests and reports failures as DriveException. Input
 * actions queue events and call DeliverInput, which, like Frames, WaitUntil and Focus, ends up in
 * Step, where the host plays one frame. Step moves the counters that Now() reads, and Now() is
 * installed as the game's clock before the host is built, so the game's time moves with its
 * frames. The clock and the held popup placements are process-wide, so the constructor sets them
 * and the destructor clears them. After Quit the host is gone and Step throws.
 */
#include "drive/Driver.h"

#include "core/EngineLog.h"
#include "core/EngineRandom.h"
#include "core/Format.h"
#include "core/Text.h"
#include "core/Time.h"
#include "engine/render/RenderPipeline.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/input/EventSystem.h"
#include "foundation/random/VornRandom.h"
#include "foundation/random/VornRandomContainer.h"
#include "meta/base/popups/PopupManager.h"
#include "meta/economy/DataProcessor.h"
#include "platform/Alerts.h"
#include "platform/Application.h"
#include "records/AppCore.h"
#include "records/AppManagers.h"
#include "records/time/AppTime.h"
#include "services/analytics/AnalyticsManager.h"
#include "ui/UIManager.h"

#include <nlohmann/json.hpp>

#include <csignal>
#include <cstdlib>
#include <fstream>
#include <thread>

namespace VORN::Tarnox {
namespace {

constexpr float StepSeconds = 1.0f / Driver::FramesPerSecond;
constexpr int DragFrames = 8;

/// Holds the frame to real time while workers are busy, or the game's time-outs would beat every request.
void GiveWorkersTheirTime() {
    // Whichever comes first ends the wait: idle workers, or 1/60 s of wall time (about 16.7 ms). A
    // long request therefore slows the frames to real time but cannot stop them.
    for (const Stopwatch waited; Workers::Busy() && waited.ElapsedSeconds() < StepSeconds;) {
        std::this_thread::sleep_for(std::chrono::microseconds(100));
    }
}

/// The centre of the frontmost object of that name that a finger can reach.
Vec2 AimAt(std::string_view name) {
    std::string problem = "is not on the screen";
    const std::vector<VisibleObject> objects = EventSystem::VisibleObjects();
    // The list runs from back to front, hence the reverse walk. Each object of that name gets its
    // try, so a covered one in front does not rule out a reachable one behind it; if none can be
    // reached, the reason of the last one tried is reported.
    for (auto object = objects.rbegin(); object != objects.rend(); ++object) {
        if (object->Name != name) {
            continue;
        }
        const Vec2 centre = object->ScreenRect.Center();
        const Ref<Graphic> hit = EventSystem::Raycast(centre);
        if (hit && hit->GetTransform().IsChildOf(&object->Object->GetTransform())) {
            return centre;
        }
        problem = hit ? "is covered by " + hit->Name() : "takes no touches";
    }
    throw DriveException(Format("{0} {1}.", name, problem));
}

/// The time kept in that file, when it holds one.
std::optional<DateTime> ReadClock(const std::filesystem::path& file) {
    std::ifstream stream(file);
    std::string text;
    // No path, no file yet or an empty file all mean that no time was kept, while a first line
    // that is not a time is an error.
    if (file.empty() || !std::getline(stream, text)) {
        return std::nullopt;
    }
    const std::optional<DateTime> time = DateTime::TryParse(text);
    if (!time) {
        throw DriveException(Format("The clock file {0} holds no time.", file.string()));
    }
    return time->ToUniversalTime();
}

} // namespace

// Errors logged before this driver began are part of the starting count, so they do not fail its
// first step.
Driver::Driver(const Options& options) : _clockFile(options.ClockFile), _unhandledErrors(EngineLog::UnhandledCount()) {
    if (options.Paced) {
        _pacer.emplace();
        _lastFrame = _nextFrame = FramePacer::Clock::now();
    }
    const DateTime start = options.Clock.value_or(DateTime::UtcNow()).ToUniversalTime();
    _start = ReadClock(_clockFile).value_or(start);
    // Set before the host is built, so that whatever reads the time during the start-up gets this
    // clock.
    DateTime::SetClock([this] { return Now(); });
    PopupManager::HeldPlacements = options.HoldPostPopups ? PopupPlacement::Post : PopupPlacement::None;
    // Left alone the game's generators take their seed from the machine or from the clock at their first draw, whose
    // frame depends on how fast loading went: a given start draws the same offers and routes on any machine.
    const uint32_t seed = options.Seed.value_or(static_cast<uint32_t>(start.Ticks() / TimeSpan::TicksPerSecond));
    EngineRandom::Seed(seed);
    VornRandomContainer::Instance().Random = VornRandom(seed);
    DataProcessor::Random() = VornRandom(seed);
    try {
        _host.emplace(options.Host);
        AppManagers::Analytics().OnEvent.Add(&_eventListener, [this](const AnalyticsDataEvent& event) {
            SentEvents.push_back({.Name = event.Name, .Parameters = event.GetParameters()});
        });
    } catch (...) {
        // The destructor does not run when the constructor throws, and the clock function points
        // to this object.
        DateTime::SetClock({});
        PopupManager::HeldPlacements = PopupPlacement::None;
        throw;
    }
}

Driver::~Driver() {
    // The game goes first, since its shutdown may still ask for the time, which is answered
    // through this object. The clock file is not written here; Quit and Kill do that.
    _host.reset();
    DateTime::SetClock({});
    PopupManager::HeldPlacements = PopupPlacement::None;
}

DateTime Driver::Now() const {
    // The ticks come from the whole frame count, multiplied before the division, so rounding does
    // not add up: 90 frames are exactly 1.5 s. A paced game sums the measured lengths instead.
    const int64_t played = _pacer ? _pacedTicks.load() : _frames * TimeSpan::TicksPerSecond / FramesPerSecond;
    return _start.AddTicks(_skippedTicks + played);
}

void Driver::KeepClock() const {
    if (_clockFile.empty()) {
        return;
    }
    std::ofstream stream(_clockFile, std::ios::trunc);
    stream << Now().ToIso8601() << '\n';
    if (!stream.flush()) {
        throw DriveException(Format("The clock file {0} cannot be written.", _clockFile.string()));
    }
}

void Driver::AdvanceClock(TimeSpan span) {
    _skippedTicks += span.Ticks();
    AppCore::Time().Client.OnTimeChanged.Raise();
    Step();
}

void Driver::Frames(int count) {
    for (int frame = 0; frame < count; ++frame) {
        Step();
    }
}

void Driver::WaitUntil(std::string_view what, FunctionRef<bool()> condition, double seconds) {
    const int64_t start = _frames;
    for (const Stopwatch waited; !condition(); Step()) {
        const double played = static_cast<double>(_frames - start) / FramesPerSecond;
        // Both limits must be exceeded. With 0 seconds the first check has played 0, so one frame
        // runs and the next check, at 1/60 s, gives up. A condition that already holds runs no
        // frame.
        if (waited.ElapsedSeconds() > seconds && played > seconds) {
            throw DriveException(Format("Gave up waiting for {0}.", what));
        }
    }
}

bool Driver::IsViewReady(std::string_view id) const {
    const Ref<NavigationManager> navigation =
        UIManager::Instance() ? UIManager::Instance()->NavigationManager : nullptr;
    return navigation && navigation->IsReadyForNavigation() && !navigation->HasNavigationQueued() &&
           navigation->HasCurrentView() && EqualsIgnoreCase(navigation->CurrentViewId(), id);
}

void Driver::WaitForView(std::string_view id, double seconds) {
    WaitUntil(Format("the view {0}", id), [&] { return IsViewReady(id); }, seconds);
}

void Driver::Tap(std::string_view name) {
    const Vec2 target = AimAt(name);
    Input::QueuePointerDown(target);
    Input::QueuePointerUp(target);
    DeliverInput();
}

void Driver::Drag(std::string_view name, glm::vec2 travel) {
    const Vec2 start = AimAt(name);
    Input::QueuePointerDown(start);
    // The press is delivered before the first move is queued, and each move before the next, so
    // the game sees a path and not one jump. A travel of (0, 300) goes 37.5 pixels at a time; the
    // eighth move, at the full travel, is delivered with the release.
    for (int frame = 1; frame <= DragFrames; ++frame) {
        DeliverInput();
        Input::QueuePointerMove(start + travel * (static_cast<float>(frame) / DragFrames));
    }
    Input::QueuePointerUp(start + travel);
    DeliverInput();
}

void Driver::Swipe(SwipeDirection direction) {
    Input::QueueSwipe(direction);
    DeliverInput();
}

void Driver::DoubleTap() {
    Input::QueueDoubleTap();
    DeliverInput();
}

void Driver::Type(std::string_view text, bool enter) {
    Input::QueueText(text);
    if (enter)
        Input::QueueEditKey(EditKey::Enter);
    DeliverInput();
}

void Driver::Back() {
    Input::QueueBack();
    DeliverInput();
}

void Driver::Key(VORN::Key key) {
    // As the window does: while a name is typed, the keys that write or move the caret edit it.
    using enum VORN::Key;
    if (!Input::IsTextInputActive() || key == Escape || key == LeftControl || key == F12 || key == Tab ||
        key == BackTab) {
        Input::QueueKey(key);
    } else if (key == Enter || key == Left || key == Right) {
        Input::QueueEditKey(key == Enter ? EditKey::Enter : key == Left ? EditKey::Left : EditKey::Right);
    } else if (const char* text = key == Digit0  ? "0"
                                  : key == Space ? " "
                                  : key == W     ? "w"
                                  : key == A     ? "a"
                                  : key == S     ? "s"
                                  : key == D     ? "d"
                                                 : nullptr) {
        Input::QueueText(text);
    }
    DeliverInput();
}

void Driver::Focus(bool focused) {
    Application::SetFocused(focused);
    Step();
}

std::string Driver::Tree() const {
    auto tree = nlohmann::ordered_json::array();
    for (const VisibleObject& object : EventSystem::VisibleObjects()) {
        const Rect& rect = object.ScreenRect;
        tree.push_back(
            {{"name", object.Name},
             {"rect", {std::lround(rect.x), std::lround(rect.y), std::lround(rect.width), std::lround(rect.height)}},
             {"text", object.Text}});
    }
    // Bytes that are not valid UTF-8 are replaced, where the default handler would throw.
    return tree.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

void Driver::Shot(const std::filesystem::path& file) {
    if (!Platform::Display::Current()) {
        throw DriveException("Nothing is drawn, so there is no picture.");
    }
    if (_frames == 0) {
        Step();
    }
    // A script names its pictures; whoever runs it says where they are kept.
    const char* folder = std::getenv("TARNOX_PICTURES");
    RenderPipeline::ReadPixels().SavePng(file.is_relative() && folder ? std::filesystem::path(folder) / file : file);
}

void Driver::Quit() {
    if (_host) {
        KeepClock();
    }
    _host.reset();
    ThrowOnUnhandledErrors();
}

void Driver::Kill() {
    KeepClock();
    // SIGKILL cannot be caught, so no destructor or exit handler runs; abort keeps the promise not
    // to return.
    std::raise(SIGKILL);
    std::abort();
}

void Driver::Step(int length) {
    if (HasQuit() || Application::IsQuitRequested()) {
        throw DriveException("The game has quit.");
    }
    // Unpaced, a length of 30 is one step of 0.5 s that counts as 30 frames. Paced, the measured
    // time replaces this value and the length only adds to the frame count.
    float seconds = StepSeconds * static_cast<float>(length);
    bool drawn = true;
    if (_pacer) {
        std::this_thread::sleep_until(_nextFrame);
        drawn = _pacer->BeginFrame();
        const auto now = FramePacer::Clock::now();
        seconds = std::chrono::duration<float>(now - std::exchange(_lastFrame, now)).count();
        _pacedTicks += static_cast<int64_t>(static_cast<double>(seconds) * TimeSpan::TicksPerSecond);
    } else {
        GiveWorkersTheirTime();
    }
    // Counted before the host steps, so code inside the frame already sees the time at the frame's
    // end.
    _frames += length;
    WatchNavigation();
    OnFrameStarted.Raise();
    _host->Step(seconds);
    OnFrameEnded.Raise();
    WatchNavigation();
    if (_pacer) {
        _nextFrame = _pacer->EndFrame(drawn);
    }
    // An alert has one button, so a player can only confirm it.
    if (const auto alert = Platform::Alerts::TakeNext(); alert && alert->OnConfirm) {
        alert->OnConfirm();
    }
    // Comes last, so that an error logged while the alert is confirmed fails this step too.
    ThrowOnUnhandledErrors();
}

void Driver::WatchNavigation() {
    // The navigation exists from some frame of the start-up on, and before its first view has been shown.
    if (_navigationWatched || !UIManager::IsInstantiated() || !UIManager::Instance()->NavigationManager)
        return;
    _navigationWatched = true;
    UIManager::Navigation().OnNavigationDone.Add(&_eventListener, [this](const Shared<NavigationContext>& context) {
        if (context)
            OpenedViews.push_back(context->ViewConfigId);
    });
}

void Driver::DeliverInput() {
    while (Input::HasQueuedEvents()) {
        Step();
    }
}

void Driver::ThrowOnUnhandledErrors() {
    // The stored count is renewed even when this throws, so an error fails one action and later
    // ones can go on: a rise from 3 to 4 throws once, then 4 is the new baseline.
    if (std::exchange(_unhandledErrors, EngineLog::UnhandledCount()) != EngineLog::UnhandledCount()) {
        throw DriveException("An error reached the frame loop; the log has it.");
    }
}

} // namespace VORN::Tarnox
