#pragma once

#include "core/DateTime.h"
#include "core/OrderedMap.h"
#include "core/TimeSpan.h"
#include "records/challenges/TopRunBracketData.h"
#include "records/challenges/TopRunBracketDefinitions.h"
#include "records/challenges/TopRunData.h"
#include "records/challenges/TournamentMetaPlayer.h"
#include "records/economy/RewardItemData.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace VORN::Tarnox {

/// One week of the tournament as the backend sends it, and the ranking of its players into brackets.
class TopRunGroup {
public:
    using Players = std::vector<Shared<TournamentMetaPlayer>>;

    /// Sorts `bracketsData`, and keeps for each week the brackets that both it and the backend know.
    void Initialize(std::vector<Shared<TopRunBracketData>>& bracketsData);
    /// Sorts the players, best first, and gives each its CurrentBracket.
    void ReevaluateBrackets();
    /// Gives each player its PastBracket; their order stays.
    void EvaluatePastBrackets();
    void SortPlayersByScore();
    static void SortPlayersByPastScore(Players& list);
    void SortPlayersByUid();

    /// By the server's time.
    TimeSpan TimeLeft() const;
    bool HasExpired() const { return TimeLeft() < TimeSpan::Zero(); }
    bool IsDateWithinTournament(DateTime date) const { return start <= date && date < end; }

    /// Lowest first.
    const std::vector<std::string>& SortedBracketIds() const { return _sortedBracketIds; }
    /// Null for a bracket without an entry.
    const RewardList* TryGetBracketRewards(std::string_view bracketId) const { return rewards.Find(bracketId); }
    int64_t GetCurrentBracketEntryCondition(std::string_view bracketId) const {
        return brackets.GetCurrentBracketEntryCondition(bracketId, _sortedBracketIds);
    }
    int GetCurrentBracketMaxUsers(std::string_view bracketId) const {
        return brackets.GetCurrentBracketMaxUsers(bracketId);
    }
    /// The rival with the lowest score above `runScore`, or null.
    Shared<TournamentMetaPlayer> GetNextMilestone(int64_t runScore) const;

    int week = 0;                      ///< The running week's number.
    int pastWeek = 0;                  ///< Last week's number; 52 before week 1.
    DateTime start;                    ///< When the week began.
    DateTime end;                      ///< When it ends, read as local time; once past, the group has expired.
    std::string tournamentId;          ///< A country code.
    std::string currentTournamentId;   ///< Nothing reads it yet.
    TopRunBracketDefinitions brackets; ///< A bracket that the game data does not know is left out.
    OrderedMap<std::string, RewardList> rewards; ///< By bracket id; a bracket without an entry grants nothing.
    Players players;                             ///< In any order; the ranking sorts them.
    Shared<TournamentMetaPlayer> Me;             ///< One of `players`.
    bool ShouldUpdateRemoteScore = false;

private:
    std::vector<std::string> _sortedPastBracketIds;
    std::vector<std::string> _sortedBracketIds;
};

} // namespace VORN::Tarnox
