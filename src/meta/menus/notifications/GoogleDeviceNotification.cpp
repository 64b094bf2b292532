/*
 * Keeps a reminder in two places at once: the inherited fields and `Record`, which is what gets
 * sent to the device. The setters for title, text, time and number therefore write both, while id,
 * channel and icon stay outside the record.
 */
#include "meta/menus/notifications/GoogleDeviceNotification.h"

#include "records/AppCore.h"
#include "records/time/AppTime.h"
#include "ui/localization/LocalizationHelper.h"

namespace VORN::Tarnox {

// The record is copied first and most inherited fields are then read from it, so both sides start
// out equal.
GoogleDeviceNotification::GoogleDeviceNotification(const Platform::ReceivedNotification& received)
    : Record(received.Record) {
    Id = received.Id;
    Channel = received.Channel;
    Title = Record.Title;
    DeliveryTime = Record.FireTime;
    Body = Record.Text;
    BadgeNumber = Record.Number;
}

GoogleDeviceNotification::GoogleDeviceNotification(std::string channel, std::string title) {
    Channel = std::move(channel);
    // Copied before the move below, which leaves the argument without a usable value.
    Record.Title = title;
    Title = std::move(title);
}

GoogleDeviceNotification::GoogleDeviceNotification(std::string channel, std::string title, std::string icon)
    : GoogleDeviceNotification(std::move(channel), std::move(title)) {
    LargeIcon = std::move(icon);
}

void GoogleDeviceNotification::SetId(int value) {
    Id = value;
}

void GoogleDeviceNotification::SetDeliveryTime(DateTime deliveryTime) {
    DeliveryTime = deliveryTime;
    Record.FireTime = deliveryTime;
}

void GoogleDeviceNotification::SetupTitle(std::string title) {
    Record.Title = title;
    Title = std::move(title);
}

void GoogleDeviceNotification::SetBody(std::string body) {
    Record.Text = body;
    Body = std::move(body);
}

void GoogleDeviceNotification::SetIcon(std::string icon) {
    LargeIcon = std::move(icon);
}

void GoogleDeviceNotification::SetBadge(int badge) {
    BadgeNumber = badge;
    Record.Number = badge;
}

} // namespace VORN::Tarnox
