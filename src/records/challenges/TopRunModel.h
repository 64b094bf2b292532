#pragma once

#include "core/OrderedMap.h"
#include "records/accounts/FriendMetaPlayer.h"
#include "records/accounts/PlayerMetaData.h"
#include "records/challenges/UnsubmittedScore.h"
#include "records/profile/ModelBase.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace VORN::Tarnox {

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

    bool HasUnclaimedReward = false;           ///< A past week's medal waits to be collected.
    std::string CurrentCountry;                ///< A country code; empty until one is chosen.
    std::string NextCountry;                   ///< For the next group; empty when no choice is pending.
    int64_t CurrentScore = 0;                  ///< The best of the running week, 0 or more.
    Tarnox::UnsubmittedScore UnsubmittedScore; ///< Handed in at the next chance.
    int64_t PreviousScore = 0;                 ///< Last week's best.
    std::string PreviousBracket;               ///< The medal whose reward was last collected.
    /// Of the running week's group; the minimum when unknown. A merge takes the other copy, unless that one has no
    /// start or is of the same week with a lower score.
    DateTime StartDate;
    DateTime LastClaimedStartDate;                       ///< The start of the week whose reward was last collected.
    OrderedMap<std::string, int> FriendRuns;             ///< By user id: the runs of each friend already rewarded.
    std::vector<PlayerMetaData> CurrentTopScoreMetadata; ///< What `CurrentScore` was made with.
};

} // namespace VORN::Tarnox
