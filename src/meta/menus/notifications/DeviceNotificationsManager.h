#pragma once

#include "core/DateTime.h"
#include "core/Ref.h"
#include "core/Task.h"
#include "foundation/logging/Log.h"

#include <memory>
#include <string>
#include <vector>

namespace VORN::Tarnox {

class AbstractDeviceNotificationsImplementation;
class DeviceNotification;
class NotificationsScheduler;
class ProfileModel;

/// How far the permission for reminders got; the names show in the support report.
enum class NotificationsInitializationState {
    None = 0,
    Initialized = 1,
    InProgress = 2, ///< Never set.
    Granted = 3,
    Rejected = 4,
    Failed = 5, ///< Never set.
    SkippedCoppa = 6,
    SkippedNumberOfSessions = 7,
};

/// The device's reminders: asks for permission, and each time the game loses the focus schedules the coming week's
/// reminders; on getting it back takes them all away, so that they only ever come while the game is in the background.
/// Owned by `AppManagers` for the life of the process and ticked every frame; main thread only.
class DeviceNotificationsManager : public Trackable {
public:
    static constexpr int DisableForLaunches = 10; ///< The start-up request is made from this launch on.
    static constexpr bool AutoBadge = true;
    static constexpr double MinimumNotificationTime = 2; ///< Seconds; a reminder due sooner is dropped.

    DeviceNotificationsManager();
    ~DeviceNotificationsManager();

    void Initialize();
    NotificationsInitializationState GetState() const { return _state; }
    /// At start-up: asks only a player of safe age who has launched the game often enough.
    Task<> TryRequestAuthorization();
    /// Asks without conditions, as the settings screen does when reminders are switched on.
    Task<> RequestAuthorization();
    bool HasAuthorization() const { return _hasAuthorization; }

    /// One day later when it is not at least the minimum time ahead of the client clock.
    DateTime GetDeliveryTime(DateTime deliveryTime) const;
    /// Queues a reminder for the registration that runs; null when the platform makes none.
    Shared<DeviceNotification> Create(std::string body, DateTime deliveryTime);
    Shared<DeviceNotification> CreateInstance(std::string body, DateTime deliveryTime,
                                              std::vector<Shared<DeviceNotification>>& queue);
    void OnApplicationFocus(bool focus);
    void ClearDisplayedNotifications();
    void CancelAndClear();
    void RegisterNotifications();
    /// Sorts by delivery time, those without one last, and numbers them from 1.
    void SetupNotifications(std::vector<Shared<DeviceNotification>>& queue) const;
    /// Schedules one at once, outside a registration.
    void Trigger(std::string body, DateTime deliveryTime);
    void TriggerNext();
    void Update();

    std::vector<Shared<DeviceNotification>> EnqueuedNotifications;
    int IdIndex = 0; ///< The next id; wraps to 0 before 2147483647.

private:
    void OnProfileLoaded(ProfileModel& profile);
    void Finish(bool granted);

    std::unique_ptr<AbstractDeviceNotificationsImplementation> _implementation;
    std::unique_ptr<NotificationsScheduler> _scheduler;
    NotificationsInitializationState _state = NotificationsInitializationState::None;
    bool _hasAuthorization = false; ///< Not stored: each run of the game asks again.
    Log _logger;
};

} // namespace VORN::Tarnox
