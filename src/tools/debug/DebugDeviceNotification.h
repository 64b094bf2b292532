#pragma once

#include "meta/menus/notifications/DeviceNotification.h"

#include <string>

namespace VORN::Tarnox {

/// A reminder that a developer fills by hand; its icon is ignored.
class DebugDeviceNotification : public DeviceNotification {
public:
    /// `deliveryTime` is the date's raw value, in ticks.
    void SetDeliveryTime(int64_t deliveryTime) { DeviceNotification::SetDeliveryTime(DateTime(deliveryTime)); }
    using DeviceNotification::SetDeliveryTime;
    void SetIcon(std::string /*icon*/) override {}
};

} // namespace VORN::Tarnox
