#pragma once

#include "core/Ref.h"
#include "core/Task.h"

namespace VORN::Tarnox {

/// Schedules reminders on the device. Owned by `AppManagers`.
// TODO(device-notifications): the manager itself; until then it answers as if the feature had nothing on.
class DeviceNotificationsManager : public Trackable {
public:
    void Initialize() {}
    Task<> RequestAuthorization() { co_return; }
    Task<> TryRequestAuthorization() { co_return; }
    bool HasAuthorization() const { return false; }
    void Update() {}
};

} // namespace VORN::Tarnox
