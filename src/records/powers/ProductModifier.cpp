/*
 * Sums what a product's modifiers do to one subtype, and maps the product to JSON. The multiplied
 * and the added total share one loop and differ only in the pair of kinds they pass to it.
 */
#include "records/powers/ProductModifier.h"

#include "core/Reflect.h"
#include "json/EnumAsString.h"
#include "json/SerializedAs.h"
#include "json/schema/ArrayMinItemsAttribute.h"
#include "json/schema/MinimumValueAttribute.h"
#include "json/schema/RequiredAttribute.h"

namespace VORN::Tarnox {

float ProductModifier::GetTotalModifierValue(ModifierSubType type, bool alsoGlobal, ModifierType run,
                                             ModifierType global) const {
    float total = 0;
    // Values are added, also those of multipliers: run multipliers of 2 and 3 give 5, and a global
    // one of 4 makes it 9 with `alsoGlobal`. Without a match the total is 0, not a neutral factor
    // of 1.
    for (const auto& modifier : Modifiers) {
        if (modifier->ModifierSubType == type &&
            (modifier->ModifierType == run || (alsoGlobal && modifier->ModifierType == global)))
            total += modifier->Value;
    }
    return total;
}

float ProductModifier::GetTotalMultipliedModifier(ModifierSubType type, bool alsoGlobal) const {
    return GetTotalModifierValue(type, alsoGlobal, ModifierType::RunMultiplier, ModifierType::GlobalMultiplier);
}

float ProductModifier::GetTotalAddedModifier(ModifierSubType type, bool alsoGlobal) const {
    return GetTotalModifierValue(type, alsoGlobal, ModifierType::RunAdder, ModifierType::GlobalAdder);
}
VORN_ENUM(ModifierExpirationStrategy, None, Time, CurrentSeason, CurrentSeasonOrTime);

VORN_REFLECT(ProductModifier) {
    FIELD(ID, SerializedAs("id"), RequiredAttribute());
    FIELD(ExpirationStrategy, SerializedAs("expirationStrategy"), RequiredAttribute(), EnumAsString());
    // Must be given whatever the strategy is; 0 is accepted, a negative number is not.
    FIELD(Duration, SerializedAs("duration"), RequiredAttribute(), MinimumValueAttribute(0));
    FIELD(Modifiers, SerializedAs("modifiers"), RequiredAttribute(), ArrayMinItemsAttribute(1));
}

} // namespace VORN::Tarnox
