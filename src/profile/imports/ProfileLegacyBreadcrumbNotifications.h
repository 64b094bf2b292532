/*
 * Wraps the notification list, because the old JSON nests it in an object.
 */
#pragma once

#include "profile/imports/ProfileLegacyBreadcrumbNotification.h"

namespace VORN::Tarnox {

struct ProfileLegacyBreadcrumbNotifications {
    std::vector<ProfileLegacyBreadcrumbNotification> CurrentNotifications;
};

} // namespace VORN::Tarnox
