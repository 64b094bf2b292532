#pragma once

#include "core/Event.h"
#include "core/Ref.h"
#include "core/Task.h"
#include "foundation/logging/Log.h"
#include "meta/menus/notifications/DeviceNotification.h"

namespace VORN::Tarnox {

/// What the device notifications manager asks of a platform. Owned by the manager; main thread only.
class AbstractDeviceNotificationsImplementation {
public:
    explicit AbstractDeviceNotificationsImplementation(Log logger) : _logger(std::move(logger)) {}
    virtual ~AbstractDeviceNotificationsImplementation() = default;

    void Initialize() { OnInitialize(); }

    virtual Task<bool> RequestAuthorization() = 0;
    virtual void SetupForSchedule() = 0;
    /// A notification of the platform's kind with the common title, not yet numbered (id -1).
    virtual Shared<DeviceNotification> Create() = 0;
    /// Takes a notification that this implementation made.
    virtual void Schedule(DeviceNotification& notification) = 0;
    virtual void Cancel(int notificationId) = 0;
    virtual void Dismiss(int notificationId) = 0;
    virtual void CancelAll() = 0;
    virtual void DismissAll() = 0;
    virtual void Update() {}
    virtual void TriggerNext() {}

    /// A notification that came while the game ran. Nothing listens yet; it is there for features that will.
    Event<Shared<DeviceNotification>> NotificationReceived;

protected:
    virtual void OnInitialize() = 0;
    void NotifyNotification(Shared<DeviceNotification> notification) {
        if (NotificationReceived.HasListeners())
            NotificationReceived.Raise(std::move(notification));
    }

    Log _logger;
};

} // namespace VORN::Tarnox
