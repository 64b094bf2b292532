/*
 * Holds last week's and the running week's bracket definitions side by side and forwards each
 * question to the week it concerns. It keeps no sorted id lists itself: callers pass them in for
 * the entry conditions.
 */
#pragma once

#include "records/challenges/TopRunTournamentDefinition.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace VORN::Tarnox {

struct TopRunBracketDefinitions {
    TopRunTournamentDefinition past;    ///< Last week's brackets.
    TopRunTournamentDefinition current; ///< The running week's brackets.

    // Prepares both weeks; TopRunGroup calls it before it asks which brackets belong to them.
    void Initialize();
    int CurrentCount() const { return current.Count(); }
    int PastCount() const { return past.Count(); }
    bool IsBracketInCurrentTournament(std::string_view id) const { return current.IsBracketInTournament(id); }
    bool IsBracketInPastTournament(std::string_view id) const { return past.IsBracketInTournament(id); }
    int GetCurrentBracketMaxUsers(std::string_view id) const { return current.GetBracketMaxUsers(id); }
    int GetPastBracketMaxUsers(std::string_view id) const { return past.GetBracketMaxUsers(id); }
    // `sortedIds` must be the list of the same week, lowest bracket first, as TopRunGroup keeps
    // it; the two weeks can have different brackets.
    int64_t GetCurrentBracketEntryCondition(std::string_view id, const std::vector<std::string>& sortedIds) const {
        return current.GetBracketEntryCondition(id, sortedIds);
    }
    int64_t GetPastBracketEntryCondition(std::string_view id, const std::vector<std::string>& sortedIds) const {
        return past.GetBracketEntryCondition(id, sortedIds);
    }
};

} // namespace VORN::Tarnox
