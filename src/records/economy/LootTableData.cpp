/*
 * Binds a loot table to JSON and offers two lookups that take an index but read it differently.
 * Entries are fetched by their place in the list. Reward overrides are searched by the box opening
 * they name.
 */
#include "records/economy/LootTableData.h"

#include "core/Lists.h"
#include "records/content/TypedKeyReferenceAttribute.h"
#include "json/EnumAsString.h"
#include "json/JsonKey.h"
#include "json/SerializedAs.h"
#include "json/schema/ArrayMinItemsAttribute.h"
#include "json/schema/DictionaryMinItemsAttribute.h"
#include "json/schema/MaximumValueAttribute.h"
#include "json/schema/MinimumValueAttribute.h"
#include "json/schema/RequiredAttribute.h"
#include "json/schema/ValidatableDataAttribute.h"

namespace VORN::Tarnox {

Shared<LootTableRewardOverrideData> LootTableData::GetRewardOverrideAt(int index) const {
    // The index is compared with LootBoxIndex, not with the place in the list: with overrides for
    // openings 0 and 5, asking for 5 finds the second one and asking for 1 finds none.
    return FindBy(RewardOverrides, &LootTableRewardOverrideData::LootBoxIndex, index);
}

Shared<LootTableEntryData> LootTableData::GetEntryAt(int index) const {
    return EntryAt(Entries, index);
}

VORN_REFLECT(LootTableData) {
    FIELD(ID, SerializedAs("id"), JsonKey());
    // Only the entries are required here; overrides, multiplier and fallbacks may all be missing.
    FIELD(Entries, SerializedAs("entries"), RequiredAttribute(), ArrayMinItemsAttribute(1));
    FIELD(RewardOverrides, SerializedAs("rewardOverrides"));
    FIELD(MultiplierOverride, SerializedAs("multiplierOverrideData"));
    FIELD(FallbackBehaviours, SerializedAs("fallbackBehaviours"));
}

} // namespace VORN::Tarnox
