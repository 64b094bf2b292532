/*
 * Binds a waiting box to JSON, storing both origins by name so that reordering RewardOrigin does
 * not change what saved files mean.
 */
#include "records/economy/PendingLootboxItem.h"

#include "core/Reflect.h"
#include "json/EnumAsString.h"
#include "json/SerializedAs.h"

namespace VORN::Tarnox {

VORN_REFLECT(PendingLootboxItem) {
    FIELD(LootboxID, SerializedAs("lootboxId"));
    FIELD(Priority, SerializedAs("priority"));
    FIELD(Origin, SerializedAs("origin"), EnumAsString());
    FIELD(AnalyticsOrigin, SerializedAs("analyticsOrigin"), EnumAsString());
}

} // namespace VORN::Tarnox
