#pragma once

#include "core/DateTime.h"
#include "core/OrderedMap.h"
#include "core/TimeSpan.h"
#include "records/accounts/MetaPlayer.h"
#include "records/challenges/TopRunData.h"
#include "records/economy/RewardItemData.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace VORN::Tarnox {

/// What a score was made with.
struct TopRunScoreMetadata {
    int Multiplier = 0;
    std::string Board;
    std::string Character;
};

/// A player's best scores of the running week and of the one before.
struct TournamentScoreSet {
    int64_t current = 0; ///< 0 or more; at 0 only the lowest bracket takes the player.
    int64_t past = 0;    ///< As `current`, for the week before.
};

struct TournamentMetaPlayer : MetaPlayer {
    static std::vector<PlayerMetaData> ConvertToMetadataArray(const TopRunScoreMetadata& scoreMetadata);
    void SetScoreMetadata(const TopRunScoreMetadata& scoreMetadata);
    int GetMultiplier() const;
    std::string GetCharacterId() const { return GetData(CharacterKey); }
    std::string GetBoardId() const { return GetData(BoardKey); }

    TournamentScoreSet scores;  ///< Its best scores; absent for none.
    std::string CurrentBracket; ///< Worked out by the client; empty for none.
    std::string PastBracket;    ///< Last week's medal.
};

struct TopRunMatchmakingRules {
    /// By bracket id, the most players it takes; absent or 0 for no limit. A bracket named here is part of the week.
    OrderedMap<std::string, int> bracketMaxUsers;
};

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

struct TopRunBracketDefinitions {
    TopRunTournamentDefinition past;    ///< Last week's brackets.
    TopRunTournamentDefinition current; ///< The running week's brackets.

    void Initialize();
    int CurrentCount() const { return current.Count(); }
    int PastCount() const { return past.Count(); }
    bool IsBracketInCurrentTournament(std::string_view id) const { return current.IsBracketInTournament(id); }
    bool IsBracketInPastTournament(std::string_view id) const { return past.IsBracketInTournament(id); }
    int GetCurrentBracketMaxUsers(std::string_view id) const { return current.GetBracketMaxUsers(id); }
    int GetPastBracketMaxUsers(std::string_view id) const { return past.GetBracketMaxUsers(id); }
    int64_t GetCurrentBracketEntryCondition(std::string_view id, const std::vector<std::string>& sortedIds) const {
        return current.GetBracketEntryCondition(id, sortedIds);
    }
    int64_t GetPastBracketEntryCondition(std::string_view id, const std::vector<std::string>& sortedIds) const {
        return past.GetBracketEntryCondition(id, sortedIds);
    }
};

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
