#include "records/economy/LootTableData.h"

#include "core/Lists.h"
#include "records/content/TypedKeyReferenceAttribute.h"

namespace VORN::Tarnox {

Shared<LootTableRewardOverrideData> LootTableData::GetRewardOverrideAt(int index) const {
    return FindBy(RewardOverrides, &LootTableRewardOverrideData::LootBoxIndex, index);
}

Shared<LootTableEntryData> LootTableData::GetEntryAt(int index) const {
    return EntryAt(Entries, index);
}

VORN_REFLECT(LootTableData) {
    FIELD(ID, SerializedAs("id"), JsonKey());
    FIELD(Entries, SerializedAs("entries"), RequiredAttribute(), ArrayMinItemsAttribute(1));
    FIELD(RewardOverrides, SerializedAs("rewardOverrides"));
    FIELD(MultiplierOverride, SerializedAs("multiplierOverrideData"));
    FIELD(FallbackBehaviours, SerializedAs("fallbackBehaviours"));
}

} // namespace VORN::Tarnox
