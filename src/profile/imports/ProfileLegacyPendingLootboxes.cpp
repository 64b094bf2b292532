/*
 * Binds the unopened lootbox map to its JSON key, `unopenedLootboxes`, through reflection.
 */
#include "profile/imports/ProfileLegacyPendingLootboxes.h"

#include "json/JsonAttributes.h"

namespace VORN::Tarnox {

VORN_REFLECT(ProfileLegacyPendingLootboxes) {
    FIELD(UnopenedLootBoxes, SerializedAs("unopenedLootboxes"));
}

} // namespace VORN::Tarnox
