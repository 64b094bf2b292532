/*
 * Ranks a week's players into medal brackets and finds the next rival to beat. Initialize must
 * come first: it builds each week's list of bracket ids, lowest first, and without those lists no
 * player gets a bracket. Both rankings share EvaluateBrackets, which learns through member
 * pointers which score to read and which bracket field to write.
 */
#include "records/challenges/TopRunGroup.h"

#include "core/Reflect.h"
#include "records/AppCore.h"
#include "records/challenges/TopRunTournamentDefinition.h"
#include "records/challenges/TournamentScoreSet.h"
#include "records/time/AppTime.h"
#include "json/SerializedAs.h"

#include <algorithm>

namespace VORN::Tarnox {

namespace {

/// Fills the brackets from the top with `players`, who are sorted best first. One whom no bracket takes is left alone.
void EvaluateBrackets(const TopRunGroup::Players& players, const std::vector<std::string>& ids,
                      const TopRunTournamentDefinition& week, int64_t TournamentScoreSet::* scoreOf,
                      std::string TournamentMetaPlayer::* bracketOf) {
    // This index only moves down: as the players come best first, a bracket above the last one
    // filled is not tried again.
    int highestOpen = static_cast<int>(ids.size()) - 1;
    int occupied = 0;
    for (const auto& player : players) {
        const int64_t score = player->scores.*scoreOf;
        // With limits of 1, 2 and 0 from the top and every entry condition met, the best player
        // takes the top bracket, the next two the middle one, and the rest the lowest, where 0
        // means no limit.
        for (int index = highestOpen; index >= 0; --index) {
            const int limit = week.GetBracketMaxUsers(ids[index]);
            // A score of 0 or less can enter only the lowest bracket, even if a higher one's entry
            // condition would admit it.
            const bool qualifies = (score > 0 || index == 0) && score >= week.GetBracketEntryCondition(ids[index], ids);
            if (qualifies && (limit == 0 || occupied < limit)) {
                (*player).*bracketOf = ids[index];
                highestOpen = index;
                ++occupied;
                break;
            }
            // The count belongs to the bracket being tried, so the step down to the next one
            // starts from 0.
            occupied = 0;
        }
    }
}
} // namespace

void TopRunGroup::Initialize(std::vector<Shared<TopRunBracketData>>& bracketsData) {
    brackets.Initialize();
    // The id lists below inherit this order, and EvaluateBrackets relies on index 0 being the
    // lowest bracket.
    std::ranges::stable_sort(bracketsData, {}, &TopRunBracketData::SortingOrder);
    // Cleared so that a repeated call does not list brackets twice.
    _sortedBracketIds.clear();
    _sortedPastBracketIds.clear();
    for (const auto& data : bracketsData) {
        if (brackets.IsBracketInCurrentTournament(data->Bracket))
            _sortedBracketIds.push_back(data->Bracket);
        if (brackets.IsBracketInPastTournament(data->Bracket))
            _sortedPastBracketIds.push_back(data->Bracket);
    }
}

void TopRunGroup::ReevaluateBrackets() {
    SortPlayersByScore();
    EvaluateBrackets(players, _sortedBracketIds, brackets.current, &TournamentScoreSet::current,
                     &TournamentMetaPlayer::CurrentBracket);
}

void TopRunGroup::EvaluatePastBrackets() {
    // Copies only the list of shared pointers: the sort leaves `players` in order, while the
    // brackets are written to the same player objects.
    Players ranked = players;
    SortPlayersByPastScore(ranked);
    EvaluateBrackets(ranked, _sortedPastBracketIds, brackets.past, &TournamentScoreSet::past,
                     &TournamentMetaPlayer::PastBracket);
}

void TopRunGroup::SortPlayersByScore() {
    // Equal scores keep their earlier order, so when a bracket has one place left, the player
    // listed first gets it.
    std::ranges::stable_sort(players, std::greater(), [](const auto& player) { return player->scores.current; });
}

void TopRunGroup::SortPlayersByPastScore(Players& list) {
    std::ranges::stable_sort(list, std::greater(), [](const auto& player) { return player->scores.past; });
}

void TopRunGroup::SortPlayersByUid() {
    std::ranges::stable_sort(players, {}, &TournamentMetaPlayer::uid);
}

// Negative once the end has passed, which is what HasExpired tests.
TimeSpan TopRunGroup::TimeLeft() const {
    // The end is read as local time, while the server's is UTC once it is known.
    return end.ToUniversalTime() - AppCore::Time().ServerTime().ToUniversalTime();
}

Shared<TournamentMetaPlayer> TopRunGroup::GetNextMilestone(int64_t runScore) const {
    Shared<TournamentMetaPlayer> next;
    for (const auto& player : players) {
        // The `<=` lets the later of two equal rivals win: for a run score of 250 and scores of
        // 900, 400, 400 and 100, the second 400 is chosen.
        if (!player->IsMe && player->scores.current > runScore &&
            (!next || player->scores.current <= next->scores.current))
            next = player;
    }
    return next;
}

// Me, ShouldUpdateRemoteScore and the sorted id lists are not registered, so they have to be set
// up after a group is loaded.
VORN_REFLECT(TopRunGroup) {
    FIELD(week);
    FIELD(pastWeek);
    FIELD(start);
    FIELD(end);
    FIELD(tournamentId);
    FIELD(currentTournamentId);
    FIELD(brackets);
    FIELD(rewards);
    FIELD(players);
}

} // namespace VORN::Tarnox
