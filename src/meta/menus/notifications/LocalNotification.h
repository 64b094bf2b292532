#pragma once

#include "core/DateTime.h"

#include <string>

namespace VORN::Tarnox {

/// A reminder that may be scheduled, before the cut to a few a day.
struct LocalNotification {
    LocalNotification(std::string bodyText, DateTime localDeliveryTime, int priority)
        : BodyText(std::move(bodyText)), LocalDeliveryTime(localDeliveryTime), Priority(priority) {}

    std::string BodyText;
    DateTime LocalDeliveryTime; ///< Local wall-clock time.
    int Priority = 0;           ///< Higher wins a place on a crowded day.
};

} // namespace VORN::Tarnox
