/*
 * Names the modifier enumerations for JSON and maps one modifier of the game data, with every
 * member required.
 */
#include "records/powers/ModifierData.h"

#include "json/EnumAsString.h"
#include "json/SerializedAs.h"
#include "json/schema/ArrayMinItemsAttribute.h"
#include "json/schema/MinimumValueAttribute.h"
#include "json/schema/RequiredAttribute.h"

namespace VORN::Tarnox {

// Game data uses these names, but `ActiveModifierEntry` stores the numbers, so reordering the
// members would change what saved modifiers mean.
VORN_ENUM(ModifierType, RunMultiplier, GlobalMultiplier, RunAdder, GlobalAdder);
VORN_ENUM(ModifierSubType, Coin, Key, SeasonToken, ScoreMultiplier);

VORN_REFLECT(ModifierData) {
    FIELD(ID, SerializedAs("id"), RequiredAttribute());
    FIELD(ModifierType, SerializedAs("modifierType"), RequiredAttribute(), EnumAsString());
    FIELD(ModifierSubType, SerializedAs("modifierSubType"), RequiredAttribute(), EnumAsString());
    FIELD(Value, SerializedAs("value"), RequiredAttribute());
}

} // namespace VORN::Tarnox
