#pragma once

namespace VORN::Tarnox {

/// The revive screen's timing, in seconds, while it offers a bonus.
struct ReviveData {
    float ReviveTimeoutOverride = 0; ///< Seconds until the screen closes by itself, in place of `ReviveTime`.
    /// Seconds until the player may close it, in place of `MinTimeToDismiss`.
    float ReviveDelayBeforeInputOverride = 0;
};

} // namespace VORN::Tarnox
