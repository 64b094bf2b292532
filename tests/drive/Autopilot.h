#pragma once

#include "drive/Driver.h"

namespace VORN::Tarnox {

/// Plays a run as a careful player would: it plans a way through the colliders ahead and follows it with swipes.
class Autopilot {
public:
    /// The swipe to make in this frame, if any.
    std::optional<SwipeDirection> Decide();

    /// Plays that much game time; false when the run stopped being played before that. With `keys`, it presses the
    /// arrow keys rather than swiping.
    bool Play(Driver& game, double seconds, bool keys = false);

private:
    int _framesToRest = 0; ///< A swipe takes a few frames to show in the runner.
    int _rollFramesLeft = 0;
};

} // namespace VORN::Tarnox
