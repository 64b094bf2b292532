#include "profile/imports/ProfileLegacyBreadcrumbNotifications.h"

#include "core/Reflect.h"
#include "json/SerializedAs.h"

namespace VORN::Tarnox {

VORN_REFLECT(ProfileLegacyBreadcrumbNotifications) {
    FIELD(CurrentNotifications, SerializedAs("currentNotifications"));
}

} // namespace VORN::Tarnox
