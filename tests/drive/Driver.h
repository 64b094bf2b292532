#pragma once

#include "app/FramePacer.h"
#include "app/GameHost.h"
#include "core/DateTime.h"
#include "core/Event.h"
#include "core/Exception.h"
#include "core/FunctionRef.h"
#include "core/TimeSpan.h"
#include "platform/AnalyticsSdk.h"
#include "platform/Input.h"

#include <atomic>
#include <filesystem>

namespace VORN::Tarnox {

/// A step of a play test did not go as written.
struct DriveException : Exception {
    using Exception::Exception;
};

/// Plays the real game without a window, at a fixed step and as fast as it can, through input events only. The game's
/// clocks follow the steps, and its generators are seeded before it starts. Every action throws DriveException when it
/// cannot be done, or when an error has reached the frame loop. Destruction quits the game as a player would.
class Driver {
public:
    static constexpr int FramesPerSecond = 60;
    static constexpr double DefaultWaitSeconds = 30;

    struct Options {
        GameHost::Options Host{.Shown = GameHost::Output::None};
        std::optional<DateTime> Clock; ///< When the game starts; the machine's time unless given.
        /// The home screen opens none of the popup queue's Post popups, which would otherwise meet every test at its
        /// first home screen; tarnox-drive plays them unless told `--hold-post-popups`.
        bool HoldPostPopups = true;
        std::optional<uint32_t> Seed; ///< Of the game's generators; `Clock` in seconds unless given.
        /// Where the game's time is kept between starts: a start goes on from the time in it, when it holds one, and
        /// quitting or being killed leaves the time there. A game started again on the same data thus finds its clock
        /// later than every time that it saved, as a player's would be; `Clock` still picks the seed.
        std::filesystem::path ClockFile;
        /// Frames as the window runs them, for measuring: each as long as it takes on the wall clock, at the pace of
        /// FramePacer, which also leaves some out of the picture while the game starts. The game's clocks follow.
        bool Paced = false;
    };

    explicit Driver(const Options& options);
    ~Driver();

    void Frames(int count);
    /// One frame that takes as long as `length` ordinary ones.
    void LongFrame(int length) { Step(length); }
    /// Runs frames until `condition` holds; `what` completes "Gave up waiting for". It gives up once `seconds` have
    /// passed both in the game and on the wall clock: a loaded machine, whose frames come slowly, still gets the game
    /// time that the script allows, and a fast one still gives work on other threads the time it needs.
    void WaitUntil(std::string_view what, FunctionRef<bool()> condition, double seconds = DefaultWaitSeconds);
    /// Whether that view is on top and takes input.
    bool IsViewReady(std::string_view id) const;
    void WaitForView(std::string_view id, double seconds = DefaultWaitSeconds);

    /// At the visible UI object of that name, which must not be covered. A drag is in pixels, y up.
    void Tap(std::string_view name);
    void Drag(std::string_view name, glm::vec2 travel);
    void Swipe(SwipeDirection direction);
    void DoubleTap();
    void Back();
    /// Into the field that has the focus, then Enter unless `enter` is false.
    void Type(std::string_view text, bool enter = true);
    /// A key pressed on the desktop's keyboard, as the window passes it on.
    void Key(VORN::Key key);
    void Focus(bool focused);
    /// Runs frames until the game has taken everything that was queued with Input.
    void DeliverInput();

    /// The visible UI objects as one line of JSON.
    std::string Tree() const;
    /// Saves the last frame as a PNG file.
    void Shot(const std::filesystem::path& file);

    /// Moves the game's clock on by that much at once, and tells the game that its time changed.
    void AdvanceClock(TimeSpan span);

    /// The game's time now.
    DateTime Now() const;

    /// Quits the game, and throws if that went wrong. Nothing can be done afterwards.
    void Quit();
    /// Ends the process at once, as the system would kill it; only the clock file is written.
    [[noreturn]] void Kill();
    bool HasQuit() const { return !_host; }

    /// Around each frame of the game, the wait for its workers aside.
    Event<> OnFrameStarted;
    Event<> OnFrameEnded;

    /// An analytics event as the game logged it, sampled or not.
    struct SentEvent {
        std::string Name;
        std::vector<Platform::AnalyticsParameter> Parameters;
        bool Checked = false; ///< A script has expected it.
    };
    /// Every analytics event since the game started, in order.
    std::vector<SentEvent> SentEvents;
    /// The view of each navigation that has finished since the game started, going back included, in order; a script
    /// may empty it.
    std::vector<std::string> OpenedViews;

private:
    void Step(int length = 1);
    void ThrowOnUnhandledErrors();
    void KeepClock() const;
    void WatchNavigation();

    DateTime _start;
    std::filesystem::path _clockFile;
    std::atomic<int64_t> _frames = 0;
    std::atomic<int64_t> _skippedTicks = 0; ///< By AdvanceClock.
    std::atomic<int64_t> _pacedTicks = 0;   ///< Of the frames' own lengths, when paced.
    std::optional<FramePacer> _pacer;
    FramePacer::Clock::time_point _lastFrame;
    FramePacer::Clock::time_point _nextFrame;
    int _unhandledErrors;
    bool _navigationWatched = false;
    std::optional<GameHost> _host;
    struct : Trackable {
    } _eventListener;
};

} // namespace VORN::Tarnox
