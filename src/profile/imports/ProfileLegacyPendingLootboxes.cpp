#include "profile/imports/ProfileLegacyPendingLootboxes.h"

#include "core/Reflect.h"
#include "json/SerializedAs.h"

namespace VORN::Tarnox {

VORN_REFLECT(ProfileLegacyPendingLootboxes) {
    FIELD(UnopenedLootBoxes, SerializedAs("unopenedLootboxes"));
}

} // namespace VORN::Tarnox
