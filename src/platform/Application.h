#pragma once

#include "core/Event.h"

#include <string>

namespace VORN {

/// The process as the operating system sees it. Main thread only, except for Quit().
class Application {
public:
    static constexpr const char* ProductName = "Tarnox Ploders";
    static constexpr const char* Identifier = "com.vorngames.tarnoxploders";
    static std::string Version();

    static inline Event<bool> FocusChanged;
    /// True when the window was minimised. Frames stop until it comes back.
    static inline Event<bool> PauseChanged;
    /// Raised once, between frames, while the scenes still stand.
    static inline Event<> Quitting;
    static inline Event<> LowMemory;
    /// The running game was opened with a link.
    static inline Event<std::string> DeepLinkActivated;

    /// The link that the game was started with, or empty.
    static inline std::string LaunchUrl;
    /// Started with `--debug`: the developers' tools are there. A player never has them.
    static inline bool IsDebug = false;
    /// Frames a second; 0 or less follows the display.
    static inline int TargetFrameRate = 0;
    /// From launch until the game's first screen after loading is shown. Meanwhile the host runs the frames that the
    /// start-up waits for without waiting for the display, and draws only as often as the display shows a picture.
    static inline bool IsStarting = true;

    static bool IsFocused();
    static bool IsPaused();

    /// Asks the host to quit after this frame. Safe on any thread and in a signal handler.
    static void Quit();
    static bool IsQuitRequested();

    // For the window and the host, and for tests that stand in for them.
    static void SetFocused(bool focused);
    /// A paused application has no focus.
    static void SetPaused(bool paused);
    /// Makes SIGINT and SIGTERM quit. The same signal a second time ends the process at once.
    static void QuitOnSignals();
    /// Back to a focused, running and starting application; listeners stay.
    static void Reset();
};

} // namespace VORN
