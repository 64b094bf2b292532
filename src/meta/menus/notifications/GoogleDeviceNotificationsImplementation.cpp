/*
 * Carries reminders between the game and the device's local notification service. Initialising
 * registers one channel and a receive handler; after that, reminders made by `Create` come back to
 * `Schedule`, which sends their record on their channel, and `Update` passes the game's clock on.
 * What the device reports as received is wrapped in a new notification and given to the base
 * class.
 */
#include "meta/menus/notifications/GoogleDeviceNotificationsImplementation.h"

#include "meta/menus/notifications/GoogleDeviceNotification.h"
#include "records/AppCore.h"
#include "records/time/AppTime.h"
#include "ui/localization/LocalizationHelper.h"

namespace VORN::Tarnox {

namespace {

Platform::LocalNotifications& Device() {
    return Platform::LocalNotifications::Current();
}
} // namespace

GoogleDeviceNotificationsImplementation::~GoogleDeviceNotificationsImplementation() {
    // The handler set in `OnInitialize` captures `this`, so left in place it could call into a
    // destroyed object.
    Device().OnNotificationReceived = nullptr;
}

void GoogleDeviceNotificationsImplementation::OnInitialize() {
    // Uses the same id that `Create` gives its reminders, so that `Schedule` sends on a registered
    // channel.
    Device().RegisterChannel({.Id = DefaultChannelId,
                              .Name = ChannelName,
                              .Description = ChannelDescription,
                              .Importance = 4,
                              .CanBypassDnd = false,
                              .CanShowBadge = true,
                              .EnableLights = false,
                              .EnableVibration = true,
                              .LockScreenVisibility = 1});
    Device().OnNotificationReceived = [this](const Platform::ReceivedNotification& received) {
        OnNotificationReceived(received);
    };
}

Task<bool> GoogleDeviceNotificationsImplementation::RequestAuthorization() {
    // This platform asks nothing at run time.
    co_return true;
}

Shared<DeviceNotification> GoogleDeviceNotificationsImplementation::Create() {
    return std::make_shared<GoogleDeviceNotification>(DefaultChannelId, LocalizationHelper::GetNotificationTitle());
}

void GoogleDeviceNotificationsImplementation::Schedule(DeviceNotification& notification) {
    auto* own = dynamic_cast<GoogleDeviceNotification*>(&notification);
    if (!own) {
        _logger.Error("Cannot schedule a notification that another implementation made");
        return;
    }
    // -1 marks a reminder without an id: the device picks one, and it is stored so that a later
    // `Cancel` can name it. Any other id, such as 5, is sent as it is.
    if (own->Id == -1)
        own->SetId(Device().Send(own->Record, own->Channel));
    else
        Device().SendWithExplicitId(own->Record, own->Channel, own->Id);
}

void GoogleDeviceNotificationsImplementation::Cancel(int notificationId) {
    Device().Cancel(notificationId);
}

void GoogleDeviceNotificationsImplementation::Dismiss(int notificationId) {
    Device().Dismiss(notificationId);
}

void GoogleDeviceNotificationsImplementation::CancelAll() {
    Device().CancelAll();
}

void GoogleDeviceNotificationsImplementation::DismissAll() {
    Device().DismissAll();
}

void GoogleDeviceNotificationsImplementation::Update() {
    Device().Update(AppCore::Time().ClientTime());
}

void GoogleDeviceNotificationsImplementation::OnNotificationReceived(const Platform::ReceivedNotification& received) {
    NotifyNotification(std::make_shared<GoogleDeviceNotification>(received));
}

} // namespace VORN::Tarnox
