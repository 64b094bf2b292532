/*
 * Binds the daily multiplier boost to JSON and finds the chance that belongs to a given roll.
 */
#include "records/economy/LootTableMultiplierOverrideData.h"

#include "core/Lists.h"
#include "records/content/TypedKeyReferenceAttribute.h"
#include "json/SerializedAs.h"
#include "json/schema/ArrayMinItemsAttribute.h"
#include "json/schema/MinimumValueAttribute.h"
#include "json/schema/RequiredAttribute.h"

namespace VORN::Tarnox {

Shared<MultiplierOverrideEntry> LootTableMultiplierOverrideData::GetOverrideForIndex(int index) const {
    // Searches by the entry's own Index: with entries for rolls 0 and 3, roll 3 finds the second
    // and roll 1 finds none.
    return FindBy(OverrideEntries, &MultiplierOverrideEntry::Index, index);
}

VORN_REFLECT(LootTableMultiplierOverrideData) {
    // The lowest allowed pair, 2 and 3, raises a multiplier of 2 to 3 and leaves 1 alone.
    FIELD(RequiredMultiplier, SerializedAs("requiredMultiplier"), RequiredAttribute(), MinimumValueAttribute(2));
    FIELD(AppliedMultiplier, SerializedAs("appliedMultiplier"), RequiredAttribute(), MinimumValueAttribute(3));
    FIELD(OverrideEntries, SerializedAs("overrideEntries"), RequiredAttribute(), ArrayMinItemsAttribute(1));
}

} // namespace VORN::Tarnox
