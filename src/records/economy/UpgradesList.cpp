/*
 * Maps an upgrade's product ids to JSON; their order matters, because the position decides the
 * level.
 */
#include "records/economy/UpgradesList.h"

#include "records/content/TypedKeyReferenceAttribute.h"
#include "json/SerializedAs.h"

namespace VORN::Tarnox {

VORN_REFLECT(UpgradesList) {
    FIELD(UpgradeType, SerializedAs("upgradeType"));
    FIELD(LevelIds, SerializedAs("levels"), TypedKeyReference<ProductData>());
}

} // namespace VORN::Tarnox
