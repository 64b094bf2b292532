#pragma once

#include "core/DateTime.h"
#include "core/Task.h"
#include "platform/Service.h"

#include <functional>
#include <string>

namespace VORN::Platform {

/// A channel that the device shows notifications on, with the player's settings for it.
struct NotificationChannel {
    std::string Id;
    std::string Name;
    std::string Description;
    int Importance = 4;           ///< The platform's scale; 4 is high.
    bool CanBypassDnd = false;    ///< May sound during do-not-disturb.
    bool CanShowBadge = true;     ///< May put a count on the app's icon.
    bool EnableLights = false;    ///< Stored only.
    bool EnableVibration = true;  ///< Stored only.
    int LockScreenVisibility = 1; ///< The platform's scale; 1 is public. Stored only.
};

/// What a notification shows, and when.
struct LocalNotification {
    std::string Title;
    std::string Text;
    DateTime FireTime;
    int Number = 0; ///< The count on the app's icon; stored only.
};

/// A notification that came while the game ran.
struct ReceivedNotification {
    int Id = 0;
    std::string Channel;
    LocalNotification Record;
};

/// The device's local notifications. The desktop's writes what it would schedule to the journal "notifications" and
/// answers as a phone would: permission is given; an explicit id replaces the notification that had it; one whose time
/// passes while the game runs is journalled "delivered" and reported through `OnNotificationReceived`; once the game
/// has quit, nothing fires. Main thread only.
class LocalNotifications : public Service<LocalNotifications> {
public:
    static std::shared_ptr<LocalNotifications> CreateDefault();

    virtual Task<bool> RequestPermission() = 0;
    /// Once for each channel; again only changes its settings.
    virtual void RegisterChannel(const NotificationChannel& channel) = 0;
    /// Gives the id that the device chose.
    virtual int Send(const LocalNotification& notification, const std::string& channel) = 0;
    /// Replaces any notification that had that id.
    virtual void SendWithExplicitId(const LocalNotification& notification, const std::string& channel, int id) = 0;
    /// Takes back a scheduled one.
    virtual void Cancel(int id) = 0;
    /// Takes away a shown one.
    virtual void Dismiss(int id) = 0;
    virtual void CancelAll() = 0;
    virtual void DismissAll() = 0;
    /// Every frame: delivers what is due at `now`, in the order of its time.
    virtual void Update(DateTime now) = 0;

    std::function<void(const ReceivedNotification&)> OnNotificationReceived; ///< May be empty.
};

} // namespace VORN::Platform
