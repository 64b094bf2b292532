/*
 * Holds the loot tables and the token draw weights, and registers the tables for lookup by id from
 * boxes and reward overrides.
 */
#include "records/economy/LootTableDataCollection.h"

#include "core/Lists.h"
#include "core/Math.h"
#include "records/content/KeyReference.h"
#include "records/content/TypedKeyReferenceAttribute.h"
#include "records/content/TypedKeyReferences.h"
#include "json/SerializedAs.h"
#include "json/schema/ArrayMinItemsAttribute.h"
#include "json/schema/DictionaryMinItemsAttribute.h"
#include "json/schema/RequiredAttribute.h"
#include "json/schema/ValidatableDataAttribute.h"

namespace VORN::Tarnox {

void LootTableDataCollection::RegisterReferences() {
    // The callback owns a copy of the list as it is now, so register after loading: tables added
    // later are not found through it. The records themselves are shared with the collection, not
    // copied.
    TypedKeyReferences::CreateEntry<LootTableData>().Register([tables = LootTables] { return tables; });
}

Shared<LootTableData> LootTableDataCollection::GetLootTableData(std::string_view id) const {
    return FindBy(LootTables, &LootTableData::ID, id);
}

std::vector<WeightedToken> LootTableDataCollection::GetWeightedTokens() const {
    // Tokens keep the map's order. A weight of 2.9 becomes 2, and 0.5 becomes 0, yet that token
    // still stays in the list.
    std::vector<WeightedToken> tokens;
    for (const auto& [id, weight] : TokenWeights)
        tokens.push_back({id, TruncateToInt(weight)});
    return tokens;
}

VORN_REFLECT(LootTableDataCollection) {
    type.Attribute(ValidatableDataAttribute());
    FIELD(TokenWeights, SerializedAs("tokenWeights"), RequiredAttribute(), DictionaryMinItemsAttribute(1));
    FIELD(LootTables, SerializedAs("lootTables"), RequiredAttribute(), ArrayMinItemsAttribute(1));
}

} // namespace VORN::Tarnox
