#pragma once

#include "core/Ref.h"

namespace VORN::Tarnox {

/// Decides which buttons wear a badge. Owned by `AppManagers`.
// TODO(badges): the manager itself; until then it answers as if the feature had nothing on.
class InGameNotificationsManager : public Trackable {
public:
    void GatherNotifications() {}
    void Initialize() {}
};

} // namespace VORN::Tarnox
