/*
 * Checks a candidate reward against the list of banned pairs, and maps the loot tables to JSON on
 * top of the timing from `ReviveData`.
 */
#include "records/powers/ReviveWithMultipleBonusData.h"

#include "core/Reflect.h"
#include "json/SerializedAs.h"
#include "json/schema/ArrayMinItemsAttribute.h"
#include "json/schema/RequiredAttribute.h"

#include <algorithm>

namespace VORN::Tarnox {

bool ReviveWithMultipleBonusData::IsIllegalCombination(std::span<const std::string> drawnIds,
                                                       std::string_view candidateId) const {
    // Stops at the first pair that bans the candidate; an empty list bans nothing. A repeated
    // reward is not caught here unless a pair holds the same id twice.
    return std::ranges::any_of(IllegalBonusCombinations, [&](const IllegalBonusCombination& combination) {
        return combination.IsIllegalCombination(drawnIds, candidateId);
    });
}

VORN_REFLECT(ReviveWithMultipleBonusData, ReviveData) {
    FIELD(MainBonusTables, SerializedAs("mainBonusTables"), RequiredAttribute(), ArrayMinItemsAttribute(1));
    // The key has to match the data letter for letter, since the member is required.
    FIELD(SecondayBonusTables, SerializedAs("secondayBonusTables"), RequiredAttribute(), ArrayMinItemsAttribute(1));
    FIELD(FallbackBonusTable, SerializedAs("fallbackBonusTable"), RequiredAttribute());
    FIELD(IllegalBonusCombinations, SerializedAs("illegalBonusCombinations"), RequiredAttribute());
}

} // namespace VORN::Tarnox
