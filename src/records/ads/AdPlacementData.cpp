/*
 * Binds a rewarded video's fields to their data names and resolves its loot table.
 */
#include "records/ads/AdPlacementData.h"

#include "records/content/KeyReference.h"
#include "records/content/TypedKeyReferenceAttribute.h"
#include "records/content/TypedKeyReferences.h"
#include "json/SerializedAs.h"

namespace VORN::Tarnox {

// Only the id is stored; the table is looked up by that id on each call, so callers must handle
// null.
Shared<LootTableData> AdPlacementData::RewardLootTable() const {
    return KeyReference<LootTableData>::Get(RewardLootTableId);
}

VORN_REFLECT(AdPlacementData, BaseAdPlacementData) {
    FIELD(RewardLootTableId, SerializedAs("rewardLootTable"), TypedKeyReference<LootTableData>());
    FIELD(Reward, SerializedAs("reward"));
    FIELD(RviPlacementId, SerializedAs("rviPlacementId"));
    FIELD(RviEnabled, SerializedAs("rviEnabled"));
    FIELD(RviRequirements, SerializedAs("rviRequirements"));
}

} // namespace VORN::Tarnox
