/*
 * Pairs an animator trigger with the time to wait before it.
 */
#pragma once

#include <string>

namespace VORN::Tarnox {

struct DelayedTriggerInfo {
    float Delay = 0; ///< Seconds.
    std::string TriggerName;
};

} // namespace VORN::Tarnox
