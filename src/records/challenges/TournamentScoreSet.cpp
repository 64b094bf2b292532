/*
 * Describes a player's two weekly best scores to reflection.
 */
#include "records/challenges/TournamentScoreSet.h"

#include "core/Reflect.h"

namespace VORN::Tarnox {

VORN_REFLECT(TournamentScoreSet) {
    FIELD(current);
    FIELD(past);
}

} // namespace VORN::Tarnox
