/*
 * Binds a loot box to JSON and resolves its table. The box stores only the table's id, so the
 * table can be loaded separately from it. The tables must be registered before LootTable is
 * called.
 */
#include "records/economy/LootBoxData.h"

#include "records/content/KeyReference.h"
#include "records/content/TypedKeyReferenceAttribute.h"
#include "records/content/TypedKeyReferences.h"
#include "json/JsonKey.h"
#include "json/SerializedAs.h"
#include "json/schema/RequiredAttribute.h"

namespace VORN::Tarnox {

Shared<LootTableData> LootBoxData::LootTable() const {
    return KeyReference<LootTableData>::Get(LootTableId);
}

VORN_REFLECT(LootBoxData) {
    // The id doubles as the record's key, which the struct also returns from JsonKey().
    FIELD(ID, SerializedAs("id"), JsonKey());
    FIELD(Name, SerializedAs("name"), RequiredAttribute());
    FIELD(VisualId, SerializedAs("visuals"), RequiredAttribute());
    FIELD(LootTableId, SerializedAs("lootTable"), RequiredAttribute(), TypedKeyReference<LootTableData>());
}

} // namespace VORN::Tarnox
