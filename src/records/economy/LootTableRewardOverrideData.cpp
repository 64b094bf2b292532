/*
 * Binds a reward override to JSON and resolves the table it points to. The full table type is
 * included here because its header includes this struct's header, which can only declare it.
 */
#include "records/economy/LootTableRewardOverrideData.h"

#include "records/content/KeyReference.h"
#include "records/content/TypedKeyReferenceAttribute.h"
#include "records/content/TypedKeyReferences.h"
#include "records/economy/LootTableData.h"
#include "json/SerializedAs.h"
#include "json/schema/MinimumValueAttribute.h"
#include "json/schema/RequiredAttribute.h"

namespace VORN::Tarnox {

Shared<LootTableData> LootTableRewardOverrideData::LootTable() const {
    return KeyReference<LootTableData>::Get(LootTableId);
}

VORN_REFLECT(LootTableRewardOverrideData) {
    // Required because 0 is a real opening: a missing index would otherwise pass for the first
    // one.
    FIELD(LootBoxIndex, SerializedAs("index"), RequiredAttribute(), MinimumValueAttribute(0));
    FIELD(LootTableId, SerializedAs("lootTable"), RequiredAttribute(), TypedKeyReference<LootTableData>());
}

} // namespace VORN::Tarnox
