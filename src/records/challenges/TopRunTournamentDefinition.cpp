/*
 * Completes a week's list of brackets from the player limits, and derives the score a bracket
 * starts at from the bound of the one below it.
 */
#include "records/challenges/TopRunTournamentDefinition.h"

#include "core/Reflect.h"

#include <algorithm>

namespace VORN::Tarnox {

void TopRunTournamentDefinition::Initialize() {
    // A bound that is already present is kept; only a bracket without one gets 0.
    for (const auto& [bracketId, limit] : matchmaking.bracketMaxUsers)
        bounds.try_emplace(bracketId, 0);
}

int64_t TopRunTournamentDefinition::GetBracketEntryCondition(std::string_view bracketId,
                                                             const std::vector<std::string>& sortedBracketIds) const {
    const auto bracket = std::ranges::find(sortedBracketIds, bracketId);
    // The first bracket has none below it to step back to. With a ending at 100 and b at 200, b is
    // entered at 100.
    if (bracket == sortedBracketIds.begin() || bracket == sortedBracketIds.end() || bounds.ValueOr(bracketId) == 0)
        return 0;
    return bounds.ValueOr(*(bracket - 1));
}

VORN_REFLECT(TopRunTournamentDefinition) {
    FIELD(matchmaking);
    FIELD(bounds);
}

} // namespace VORN::Tarnox
