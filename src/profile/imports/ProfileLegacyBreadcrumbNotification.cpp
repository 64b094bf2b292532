/*
 * Maps one old menu notification to its JSON keys.
 */
#include "profile/imports/ProfileLegacyBreadcrumbNotification.h"

#include "json/JsonAttributes.h"

namespace VORN::Tarnox {

VORN_REFLECT(ProfileLegacyBreadcrumbNotification) {
    FIELD(Path, SerializedAs("path"));
    FIELD(Type, SerializedAs("type"));
    // The key is "startTime", so it cannot be derived from the member's name.
    FIELD(CreationTime, SerializedAs("startTime"));
    FIELD(Expiration, SerializedAs("expiration"));
    FIELD(SeenPath, SerializedAs("seenPath"));
    FIELD(CanBeSeen, SerializedAs("canBeSeen"));
}

} // namespace VORN::Tarnox
