#pragma once

#include "services/analytics/AnalyticsDataEvent.h"

namespace VORN::Tarnox {

/// The screen, graphics and processor. A figure that the platform does not tell is 0.
struct DeviceInfoEvent : AnalyticsDataEvent {
    DeviceInfoEvent() : AnalyticsDataEvent("device_info") {}
    AnalyticsDataEvent& Configure();
};

namespace DeviceVersionLogging {
/// The device preference holding the last version whose device was reported.
inline constexpr const char* GameVersionKey = "deviceRating.GameVersion";
/// Reports the device once for each version of the game.
void AttemptLog();
} // namespace DeviceVersionLogging

} // namespace VORN::Tarnox
