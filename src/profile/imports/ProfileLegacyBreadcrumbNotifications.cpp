/*
 * Maps the list of old notifications, the one value read from this object.
 */
#include "profile/imports/ProfileLegacyBreadcrumbNotifications.h"

#include "json/JsonAttributes.h"

namespace VORN::Tarnox {

VORN_REFLECT(ProfileLegacyBreadcrumbNotifications) {
    FIELD(CurrentNotifications, SerializedAs("currentNotifications"));
}

} // namespace VORN::Tarnox
