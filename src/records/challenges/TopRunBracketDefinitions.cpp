/*
 * Prepares and registers the two weeks' bracket definitions, each week through its own Initialize.
 */
#include "records/challenges/TopRunBracketDefinitions.h"

#include "core/Reflect.h"

namespace VORN::Tarnox {

void TopRunBracketDefinitions::Initialize() {
    past.Initialize();
    current.Initialize();
}

VORN_REFLECT(TopRunBracketDefinitions) {
    FIELD(past);
    FIELD(current);
}

} // namespace VORN::Tarnox
