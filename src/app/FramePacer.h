#pragma once

#include <chrono>

namespace VORN::Tarnox {

/// Holds a host's frames to the display: after each frame that is drawn, the next waits for the display to be due for
/// a new picture. While the game starts (Application::IsStarting) a frame that work waits for (a task's reply, a
/// component to start, a routine that waits a frame) goes on at once instead, and only a frame at which the display is
/// due is drawn: the start-up hops its frames without waiting out the display's, and the loading screen still moves
/// at the display's rate. A frame with nothing waiting for it still waits, so a still screen costs no more.
class FramePacer {
public:
    using Clock = std::chrono::steady_clock;

    /// Before a frame: whether it is to be drawn. When not, it is left out of the picture.
    bool BeginFrame();
    /// After that frame: when the next is to begin.
    Clock::time_point EndFrame(bool drawn);

private:
    /// Frames left out in a row before the pacer waits for the display all the same, so that work which polls
    /// frame after frame for a reply cannot keep a core busy.
    static constexpr int MostLeftOut = 8;

    Clock::time_point _due = Clock::now();
    int _leftOut = 0;
};

} // namespace VORN::Tarnox
