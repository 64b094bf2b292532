#pragma once

#include "records/profile/ModelBase.h"

namespace VORN::Tarnox {

/// Lifetime counts of the player's runs, sessions and purchases.
class UserStatsModel : public ModelBase {
public:
    static constexpr std::string_view FilePath = "user_stats.json";

    std::string_view Identifier() const override { return "stats"; }
    std::string_view FileName() const override { return FilePath; }

    /// The number of the run being played.
    int CurrentRun() const { return TotalRuns + 1; }

    void ProcessIAP(int referenceCost, int referenceTier, DateTime time);
    void AddTotalRuns(int value);
    /// Does nothing unless `value` beats the high score.
    void SetHighscore(int64_t value);
    void CountNewSession(DateTime time);
    void TryToCountNewDay(DateTime time);

    Event<int64_t> OnHighScoreChanged;
    int TotalRuns = 0;             ///< Runs ended; from 0. Conditions and the rating prompt count on it.
    int TotalIAPs = 0;             ///< Store purchases for money, a count; more than 0 marks a paying player.
    int TotalIAPCurrencySpent = 0; ///< The summed reference cost of those purchases.
    DateTime LastIAPDate;          ///< Of the last such purchase; the earliest date for none.
    int LastIAPTier = 0;           ///< The price tier of the last such purchase; 0 for none.
    float TotalTimeInRuns = 0;     ///< Seconds.
    int64_t Highscore = 0;         ///< The best run score, in points; only a higher score replaces it.
    DateTime LastStoredDailyLogin = DateTime::Now(); ///< When the daily login was last stored; only merges read it.
    int NumSessions = 0;                             ///< Starts of the game, a count.
    int DaysPlayed = 0;                              ///< Days on which the game was started, a count.
    /// Midnight of the last day counted; a later one than today counts no new day until it passes.
    DateTime LastDatePlayed;
    DateTime PrevDateLastPlayed; ///< The day counted before it; the earliest date makes "days since last played" false.

private:
    bool CheckAndCountNewDayPlayed(DateTime time);
};

} // namespace VORN::Tarnox
