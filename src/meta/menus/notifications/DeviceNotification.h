#pragma once

#include "core/DateTime.h"

#include <string>

namespace VORN::Tarnox {

/// A reminder that the device is to show. Each platform's implementation makes its own kind, which mirrors every value
/// set here into the record that the platform is given. Owned by the manager's queue; main thread only.
class DeviceNotification {
public:
    virtual ~DeviceNotification() = default;

    virtual void SetId(int value) { Id = value; }
    virtual void SetDeliveryTime(DateTime deliveryTime) { DeliveryTime = deliveryTime; }
    virtual void SetupTitle(std::string title) { Title = std::move(title); }
    virtual void SetBody(std::string body) { Body = std::move(body); }
    /// Only the platform's record shows it.
    virtual void SetIcon(std::string /*icon*/) {}
    virtual void SetBadge(int badge) { BadgeNumber = badge; }

    int Id = -1; ///< The platform's id; -1 until the manager gives it one.
    std::string Channel;
    DateTime DeliveryTime = DateTime::MinValue(); ///< When it fires; the minimum until set.
    std::string Body;
    std::string Title;
    int BadgeNumber = 0; ///< The count on the app's icon.
};

} // namespace VORN::Tarnox
