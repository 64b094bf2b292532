#pragma once

#include "core/OrderedMap.h"
#include "records/challenges/TopRunMatchmakingRules.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace VORN::Tarnox {

/// The brackets of one week. Lists of bracket ids are sorted lowest first.
struct TopRunTournamentDefinition {
    TopRunMatchmakingRules matchmaking; ///< The player limits.
    /// By bracket id, the score at which each bracket ends; a bracket whose own bound is 0 takes any score.
    OrderedMap<std::string, int64_t> bounds;

    /// Makes every bracket that has a player limit part of the week.
    void Initialize();
    int Count() const { return static_cast<int>(bounds.size()); }
    bool IsBracketInTournament(std::string_view bracketId) const { return bounds.contains(bracketId); }
    /// The bound of the bracket below; 0 for the lowest, an unknown one, and one whose own bound is 0.
    int64_t GetBracketEntryCondition(std::string_view bracketId,
                                     const std::vector<std::string>& sortedBracketIds) const;
    int GetBracketMaxUsers(std::string_view bracketId) const { return matchmaking.bracketMaxUsers.ValueOr(bracketId); }
};

} // namespace VORN::Tarnox
