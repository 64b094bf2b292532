/*
 * Registers a medal's id, name, order and rewards under their member names.
 */
#include "records/challenges/TopRunBracketData.h"

#include "core/Reflect.h"

namespace VORN::Tarnox {

VORN_REFLECT(TopRunBracketData) {
    FIELD(Bracket);
    FIELD(Name);
    FIELD(SortingOrder);
    FIELD(Rewards);
}

} // namespace VORN::Tarnox
