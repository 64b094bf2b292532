#pragma once

#include "core/OrderedMap.h"
#include "records/accounts/MetaPlayer.h"
#include "records/profile/ModelBase.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace VORN::Tarnox {

/// A score that could not be sent; 0 while there is none.
struct UnsubmittedScore {
    int64_t Score = 0;
    DateTime ScoreDate;
    std::vector<PlayerMetaData> Metadata;
};

/// The player's place in the weekly tournament, and the friends' runs that were already rewarded.
class TopRunModel : public ModelBase {
public:
    static constexpr std::string_view FilePath = "top_run.json";

    std::string_view Identifier() const override { return "topRun"; }
    std::string_view FileName() const override { return FilePath; }

    /// Choosing the pending country again withdraws the choice.
    void SetNextCountry(std::string_view country);
    /// Makes the pending country, if any, the current one.
    void SwapCountry();
    void ReplaceCountry(std::string country);

    /// Starts a new week.
    void Reset();
    /// Only ever raises the score.
    void SetScore(int64_t score);
    void SetCurrentTopScoreMetadata(std::vector<PlayerMetaData> metadata);
    void SetHasUnclaimedReward(bool value);
    void SetStartDate(DateTime date);
    void SetLastClaimedTournamentStartDate(DateTime date);
    void SetPreviousBracket(std::string bracket);

    int GetFriendRuns(std::string_view userId) const { return FriendRuns.ValueOr(userId); }
    void SetFriendRun(const FriendMetaPlayer& player);

    /// Keeps the best unsent score of the latest week.
    void TrySetUnsubmittedScore(int64_t score, DateTime date, std::vector<PlayerMetaData> metadata);
    void SetUnsubmittedScore(int64_t score, DateTime date, std::vector<PlayerMetaData> metadata);
    void ApplyUnsubmittedScore();
    void DiscardUnsubmittedScore() { SetUnsubmittedScore(0, {}, {}); }

    bool HasUnclaimedReward = false;
    std::string CurrentCountry;
    std::string NextCountry; ///< For the next group; empty when no choice is pending.
    int64_t CurrentScore = 0;
    Tarnox::UnsubmittedScore UnsubmittedScore;
    int64_t PreviousScore = 0;
    std::string PreviousBracket; ///< The medal whose reward was last collected.
    DateTime StartDate;          ///< Of the running week's group; the minimum when unknown.
    DateTime LastClaimedStartDate;
    OrderedMap<std::string, int> FriendRuns; ///< By user id.
    std::vector<PlayerMetaData> CurrentTopScoreMetadata;
};

} // namespace VORN::Tarnox
