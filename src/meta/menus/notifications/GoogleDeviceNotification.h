#pragma once

#include "meta/menus/notifications/DeviceNotification.h"
#include "meta/menus/notifications/DeviceNotificationsImplementation.h"
#include "platform/LocalNotifications.h"

namespace VORN::Tarnox {

/// A reminder with the record that the phone's notification service is given. Only the title, text, fire time and
/// number are ever written; the rest keeps the record's defaults.
class GoogleDeviceNotification final : public DeviceNotification {
public:
    /// From what the device reports of one that came.
    explicit GoogleDeviceNotification(const Platform::ReceivedNotification& received);
    GoogleDeviceNotification(std::string channel, std::string title);
    GoogleDeviceNotification(std::string channel, std::string title, std::string icon);

    void SetId(int value) override;
    void SetDeliveryTime(DateTime deliveryTime) override;
    void SetupTitle(std::string title) override;
    void SetBody(std::string body) override;
    void SetIcon(std::string icon) override;
    void SetBadge(int badge) override;

    Platform::LocalNotification Record;
    std::string LargeIcon; ///< Stored only: the device shows the game's own icon.
};

} // namespace VORN::Tarnox
