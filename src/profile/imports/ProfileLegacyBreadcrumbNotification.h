/*
 * Holds one old notification. The migrator unpacks the members by position, so a change to their
 * order must be matched there.
 */
#pragma once

#include "records/crew/BoardsInventoryModel.h"
#include "records/menus/InGameNotificationsModel.h"

namespace VORN::Tarnox {

struct ProfileLegacyBreadcrumbNotification {
    std::string Path;
    UINotificationType Type = UINotificationType::None;
    DateTime CreationTime;
    DateTime Expiration;
    std::string SeenPath;
    bool CanBeSeen = false;
};

} // namespace VORN::Tarnox
