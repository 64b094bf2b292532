/*
 * Binds a loot table entry to JSON and defines when two entries count as the same prize.
 */
#include "records/economy/LootTableEntryData.h"

#include "records/content/TypedKeyReferenceAttribute.h"
#include "json/EnumAsString.h"
#include "json/SerializedAs.h"
#include "json/schema/MinimumValueAttribute.h"
#include "json/schema/RequiredAttribute.h"

namespace VORN::Tarnox {

bool LootTableEntryData::operator==(const LootTableEntryData& other) const {
    // An entry of 10 to 20 coins with weight 5 equals one with weight 50, so an override can name
    // the entry it replaces without repeating its odds. A different Multiplier does make them
    // unequal.
    return Type == other.Type && ID == other.ID && Min == other.Min && Max == other.Max &&
           Multiplier == other.Multiplier;
}

// Both enums are read by name, so these lists must match the header's enumerators.
VORN_ENUM(LootTableEntryType, None, Currency, Token, Trophy, LootBox, Powerup, SeasonHuntToken);
VORN_ENUM(EntryVisualizationCategory, Common, Uncommon, Rare);

VORN_REFLECT(LootTableEntryData) {
    FIELD(Type, SerializedAs("type"), RequiredAttribute(), EnumAsString());
    FIELD(ID, SerializedAs("id"));
    FIELD(Weight, SerializedAs("weight"), RequiredAttribute(), MinimumValueAttribute(0));
    // The smallest amount is 1, though an entry's weight may be 0.
    FIELD(Min, SerializedAs("min"), RequiredAttribute(), MinimumValueAttribute(1));
    FIELD(Max, SerializedAs("max"), RequiredAttribute(), MinimumValueAttribute(1));
    FIELD(Multiplier, SerializedAs("multiplier"));
    FIELD(VisualizationCategory, SerializedAs("visualizationCategory"), EnumAsString());
}

} // namespace VORN::Tarnox
