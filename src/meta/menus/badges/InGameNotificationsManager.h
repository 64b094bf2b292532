#pragma once

#include "core/Ref.h"
#include "records/menus/InGameNotificationsModel.h"

namespace VORN::Tarnox {

/// Decides which buttons wear a badge. Owned by `AppManagers`.
// TODO(badges): the manager itself; until then it answers as if the feature had nothing on.
class InGameNotificationsManager : public Trackable {
public:
    void GatherNotifications() {}
    void Initialize() {}
    void AddOrUpdateNotification(const std::string& id, UINotificationType type, DateTime expirationDate,
                                 bool canBeSeen) {}
    void ClearNotifications(const std::string& nodePath) {}
    void RemoveNotification(const std::string& id, UINotificationType type) {}
};

} // namespace VORN::Tarnox
