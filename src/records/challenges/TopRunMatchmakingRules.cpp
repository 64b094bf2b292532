/*
 * Registers the player limits of the brackets for reflection.
 */
#include "records/challenges/TopRunMatchmakingRules.h"

#include "core/Reflect.h"

namespace VORN::Tarnox {

VORN_REFLECT(TopRunMatchmakingRules) {
    FIELD(bracketMaxUsers);
}

} // namespace VORN::Tarnox
