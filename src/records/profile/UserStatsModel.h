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
    int TotalRuns = 0;
    int TotalIAPs = 0;
    int TotalIAPCurrencySpent = 0;
    DateTime LastIAPDate;
    int LastIAPTier = 0;
    float TotalTimeInRuns = 0; ///< Seconds.
    int64_t Highscore = 0;
    DateTime LastStoredDailyLogin = DateTime::Now();
    int NumSessions = 0;
    int DaysPlayed = 0;
    DateTime LastDatePlayed;     ///< Midnight of the last day counted.
    DateTime PrevDateLastPlayed; ///< The day counted before it.

private:
    bool CheckAndCountNewDayPlayed(DateTime time);
};

} // namespace VORN::Tarnox
