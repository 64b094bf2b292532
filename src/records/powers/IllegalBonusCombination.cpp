/*
 * Tests a candidate reward against those already drawn, and maps the banned pair to JSON.
 */
#include "records/powers/IllegalBonusCombination.h"

#include "core/Reflect.h"
#include "json/SerializedAs.h"

#include <algorithm>

namespace VORN::Tarnox {

bool IllegalBonusCombination::IsIllegalCombination(std::span<const std::string> drawnIds,
                                                   std::string_view candidateId) const {
    // The pair counts in either order: with A and B banned, a draw of B and C rules out A. An
    // empty draw rules out nothing.
    return std::ranges::any_of(drawnIds, [&](const std::string& drawn) {
        return (drawn == ValueA && candidateId == ValueB) || (drawn == ValueB && candidateId == ValueA);
    });
}

VORN_REFLECT(IllegalBonusCombination) {
    FIELD(ValueA, SerializedAs("valueA"));
    FIELD(ValueB, SerializedAs("valueB"));
}

} // namespace VORN::Tarnox
