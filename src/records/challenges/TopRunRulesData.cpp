/*
 * Describes the tournament rules to reflection, which consist of the bracket list alone.
 */
#include "records/challenges/TopRunRulesData.h"

#include "core/Reflect.h"

namespace VORN::Tarnox {

VORN_REFLECT(TopRunRulesData) {
    FIELD(Brackets);
}

} // namespace VORN::Tarnox
