/*
 * Declares the reminder back end for phones whose local notifications go through channels,
 * overriding the steps of the common base class from set-up to the tick.
 */
#pragma once

#include "meta/menus/notifications/DeviceNotificationsImplementation.h"
#include "platform/LocalNotifications.h"

namespace VORN::Tarnox {

/// Reminders on the phone's local notifications (`Platform::LocalNotifications`), on one channel.
class GoogleDeviceNotificationsImplementation final : public AbstractDeviceNotificationsImplementation {
public:
    // Used both to register the channel and to create reminders; the two must agree.
    static constexpr const char* DefaultChannelId = "Default";
    static constexpr const char* ChannelName = "Tarnox Ploders Notifications";
    static constexpr const char* ChannelDescription =
        "Update, Events, and Sales notifications from your favorite Ploders Crew!";

    using AbstractDeviceNotificationsImplementation::AbstractDeviceNotificationsImplementation;
    // Takes back the receive handler, which holds a pointer to this object.
    ~GoogleDeviceNotificationsImplementation() override;

    Task<bool> RequestAuthorization() override;
    // Nothing to prepare here: the channel is registered once in `OnInitialize`.
    void SetupForSchedule() override {}
    Shared<DeviceNotification> Create() override;
    void Schedule(DeviceNotification& notification) override;
    void Cancel(int notificationId) override;
    void Dismiss(int notificationId) override;
    void CancelAll() override;
    void DismissAll() override;
    /// Lets the device deliver what is due by the game's clock.
    void Update() override;

protected:
    void OnInitialize() override;

private:
    void OnNotificationReceived(const Platform::ReceivedNotification& received);
};

} // namespace VORN::Tarnox
