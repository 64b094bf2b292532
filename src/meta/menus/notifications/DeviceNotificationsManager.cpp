/*
 * Hands reminders to the device when the game loses focus and withdraws them when it returns.
 * Initialize sets up the platform implementation and the scheduler, and the first loaded profile
 * switches on focus handling. RegisterNotifications then checks permission, settings and age, lets
 * the scheduler fill EnqueuedNotifications, and filters, sorts and schedules that queue. The two
 * authorization coroutines supply the permission through Finish.
 */
#include "meta/menus/notifications/DeviceNotificationsManager.h"

#include "content/device/AppLifeCycle.h"
#include "core/Reflect.h"
#include "foundation/logging/LogChannels.h"
#include "meta/menus/notifications/GoogleDeviceNotificationsImplementation.h"
#include "meta/menus/notifications/NotificationsScheduler.h"
#include "profile/ProfileManager.h"
#include "profile/ProfileModel.h"
#include "records/AppCore.h"
#include "records/AppManagers.h"
#include "records/profile/SettingsModel.h"
#include "records/profile/UserStatsModel.h"
#include "records/time/AppTime.h"
#include "services/analytics/privacy/DataProtectionManager.h"

#include <algorithm>
#include <limits>

namespace VORN::Tarnox {

DeviceNotificationsManager::DeviceNotificationsManager()
    : _logger(LogChannels::Engine("DeviceNotificationsManager", LogLevel::Error | LogLevel::Info)) {}

// Defined here because destroying the owned scheduler needs its complete type.
DeviceNotificationsManager::~DeviceNotificationsManager() = default;

void DeviceNotificationsManager::Initialize() {
    _implementation = std::make_unique<GoogleDeviceNotificationsImplementation>(_logger);
    _implementation->Initialize();
    _scheduler = std::make_unique<NotificationsScheduler>(*this);
    _state = NotificationsInitializationState::Initialized;
    // Removes what an earlier session left on the device. Both calls do nothing without an
    // implementation, so they must follow its creation.
    ClearDisplayedNotifications();
    CancelAndClear();
    AppManagers::Profiles().OnProfileLoaded.Add(this, &DeviceNotificationsManager::OnProfileLoaded);
}

void DeviceNotificationsManager::OnProfileLoaded(ProfileModel&) {
    // Unsubscribes itself, so that a later profile load does not add a second focus handler.
    AppManagers::Profiles().OnProfileLoaded.Remove(this, &DeviceNotificationsManager::OnProfileLoaded);
    if (const Ref<AppLifeCycle> lifeCycle = AppCore::Instance().LifeCycle)
        lifeCycle->OnApplicationFocusEvent.Add(this, &DeviceNotificationsManager::OnApplicationFocus);
}

// Sets the flag and the state together: RegisterNotifications goes by the flag alone.
void DeviceNotificationsManager::Finish(bool granted) {
    _hasAuthorization = granted;
    _state = granted ? NotificationsInitializationState::Granted : NotificationsInitializationState::Rejected;
}

Task<> DeviceNotificationsManager::TryRequestAuthorization() {
    // The manager may be destroyed while the coroutine is suspended, so this reference is tested
    // after each co_await before any member is touched.
    const Ref<DeviceNotificationsManager> self = this;
    co_await Yield();
    if (!self)
        co_return;
    if (!AppManagers::DataProtection().IsOfSafeAge()) {
        _state = NotificationsInitializationState::SkippedCoppa;
        _logger.Info("Skipping notifications authorization because of age check");
        co_return;
    }
    const Shared<ProfileModel>& profile = AppManagers::Profiles().Current;
    // The 1 stands for the current launch: 2 stored sessions count as 3 launches, and a missing
    // profile counts as 1.
    const int launches = (profile && profile->Stats ? profile->Stats->NumSessions : 0) + 1;
    if (launches < DisableForLaunches) {
        _state = NotificationsInitializationState::SkippedNumberOfSessions;
        _logger.Info("Skipping notifications authorization because minimum launches");
        co_return;
    }
    if (!_implementation)
        co_return;
    const bool granted = co_await _implementation->RequestAuthorization();
    if (self)
        Finish(granted);
}

// Asks without the age and launch checks of TryRequestAuthorization. The age check still applies
// in RegisterNotifications before the queue is scheduled.
Task<> DeviceNotificationsManager::RequestAuthorization() {
    const Ref<DeviceNotificationsManager> self = this;
    if (!_implementation)
        co_return;
    const bool granted = co_await _implementation->RequestAuthorization();
    if (self)
        Finish(granted);
}

DateTime DeviceNotificationsManager::GetDeliveryTime(DateTime deliveryTime) const {
    // Compared as instants: a local delivery time against the clock in UTC.
    const DateTime now = AppCore::Time().ClientTime().ToUniversalTime();
    // A time that is past or too near moves on by one day. If the minimum were 60 seconds and it
    // is 12:00:00, then 12:01:00 is due and becomes tomorrow's 12:01:00, while 12:01:01 stays.
    // Only one day is added, so a time two days old remains in the past.
    const bool due = deliveryTime.AddSeconds(-MinimumNotificationTime).ToUniversalTime() <= now;
    return due ? deliveryTime.AddDays(1) : deliveryTime;
}

Shared<DeviceNotification> DeviceNotificationsManager::Create(std::string body, DateTime deliveryTime) {
    return CreateInstance(std::move(body), deliveryTime, EnqueuedNotifications);
}

// Returns null and leaves the queue alone when there is no implementation or it makes nothing.
Shared<DeviceNotification> DeviceNotificationsManager::CreateInstance(std::string body, DateTime deliveryTime,
                                                                      std::vector<Shared<DeviceNotification>>& queue) {
    if (!_implementation)
        return nullptr;
    Shared<DeviceNotification> notification = _implementation->Create();
    if (!notification)
        return nullptr;
    notification->SetBody(std::move(body));
    notification->SetDeliveryTime(deliveryTime);
    // An id that the implementation has already set is kept.
    if (notification->Id == -1) {
        notification->SetId(IdIndex);
        // Goes back to 0 before the counter can overflow, so 2147483646 is followed by 0 and never
        // by a negative number such as -1, which marks an unnumbered notification.
        IdIndex = IdIndex >= std::numeric_limits<int>::max() - 1 ? 0 : IdIndex + 1;
    }
    queue.push_back(notification);
    return notification;
}

void DeviceNotificationsManager::OnApplicationFocus(bool focus) {
    if (!focus) {
        RegisterNotifications();
        return;
    }
    ClearDisplayedNotifications();
    CancelAndClear();
}

void DeviceNotificationsManager::ClearDisplayedNotifications() {
    if (_implementation)
        _implementation->DismissAll();
}

// Empties the device's schedule and the local queue together, so that neither holds a reminder the
// other lacks.
void DeviceNotificationsManager::CancelAndClear() {
    if (_implementation)
        _implementation->CancelAll();
    EnqueuedNotifications.clear();
}

void DeviceNotificationsManager::RegisterNotifications() {
    // Comes before the checks on purpose: a player who has since turned reminders off must not
    // keep those scheduled earlier.
    CancelAndClear();
    const Shared<ProfileModel>& profile = AppManagers::Profiles().Current;
    const bool remindersEnabled = profile && profile->Settings && profile->Settings->RemindersEnabled;
    if (!_hasAuthorization) {
        _logger.Info("Skipping notifications registration because authorization");
        return;
    }
    if (!remindersEnabled) {
        _logger.Info("Skipping notifications registration because reminders being disabled");
        return;
    }
    if (!AppManagers::DataProtection().IsOfSafeAge()) {
        _logger.Info("Skipping notifications registration because age check");
        return;
    }
    if (!_implementation || !_scheduler)
        return;
    _logger.Info("Registering Notifications");
    EnqueuedNotifications.clear();
    _implementation->SetupForSchedule();
    _scheduler->ScheduleNotifications();

    const DateTime earliest = AppCore::Time().ClientLocalTime().AddSeconds(MinimumNotificationTime);
    // Drops what would fire too soon. A notification never given a time goes as well, since its
    // minimum date lies before the limit; one exactly on the limit stays.
    std::erase_if(EnqueuedNotifications, [&](const Shared<DeviceNotification>& notification) {
        return notification->DeliveryTime.ToUniversalTime() < earliest.ToUniversalTime();
    });
    // Has to precede scheduling, because the badge numbers must be in the notifications when the
    // platform receives them.
    SetupNotifications(EnqueuedNotifications);
    for (const Shared<DeviceNotification>& notification : EnqueuedNotifications)
        _implementation->Schedule(*notification);
}

void DeviceNotificationsManager::SetupNotifications(std::vector<Shared<DeviceNotification>>& queue) const {
    const auto key = [](const Shared<DeviceNotification>& notification) {
        const DateTime time = notification->DeliveryTime;
        // One never given a time goes last.
        return time == DateTime::MinValue() ? DateTime::MaxValue().Ticks() : time.ToUniversalTime().Ticks();
    };
    // Sorted by instant in UTC, so local and universal times mix correctly; equal times keep the
    // order in which they were queued.
    std::ranges::stable_sort(queue, {}, key);
    if (!AutoBadge)
        return;
    // Numbers follow delivery order: reminders for 9:00, 12:00 and 18:00 get 1, 2 and 3, so the
    // icon counts those delivered so far.
    int badge = 1;
    for (const Shared<DeviceNotification>& notification : queue)
        notification->SetBadge(badge++);
}

void DeviceNotificationsManager::Trigger(std::string body, DateTime deliveryTime) {
    // Schedules at once instead of waiting for the focus to go. A non-null result proves that the
    // implementation exists. The notification also stays in the queue until the next
    // CancelAndClear, which cancels it on the device too.
    if (const Shared<DeviceNotification> notification = Create(std::move(body), deliveryTime))
        _implementation->Schedule(*notification);
}

void DeviceNotificationsManager::TriggerNext() {
    if (_implementation)
        _implementation->TriggerNext();
}

void DeviceNotificationsManager::Update() {
    if (_implementation)
        _implementation->Update();
}

VORN_ENUM(NotificationsInitializationState, None, Initialized, InProgress, Granted, Rejected, Failed, SkippedCoppa,
          SkippedNumberOfSessions);

} // namespace VORN::Tarnox
