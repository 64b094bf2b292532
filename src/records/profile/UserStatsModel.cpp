/*
 * Keeps the player's lifetime counts and ties them to their JSON keys. Sessions and day checks
 * both go through `CheckAndCountNewDayPlayed`, which counts a calendar day at most once. The
 * public operations call `NotifyChanges` after their edits, but not when a high score or a day
 * check changed nothing.
 */
#include "records/profile/UserStatsModel.h"

#include "core/Reflect.h"
#include "json/SerializedAs.h"

namespace VORN::Tarnox {

void UserStatsModel::ProcessIAP(int referenceCost, int referenceTier, DateTime time) {
    // Date and tier are replaced by each purchase, while the count and the cost add up.
    LastIAPDate = time;
    LastIAPTier = referenceTier;
    ++TotalIAPs;
    TotalIAPCurrencySpent += referenceCost;
    NotifyChanges();
}

void UserStatsModel::AddTotalRuns(int value) {
    TotalRuns += value;
    NotifyChanges();
}

void UserStatsModel::SetHighscore(int64_t value) {
    if (value <= Highscore)
        return;
    Highscore = value;
    OnHighScoreChanged.Raise(value);
    NotifyChanges();
}

void UserStatsModel::CountNewSession(DateTime time) {
    ++NumSessions;
    // The result is not needed here, since the new session alone is a change to save.
    CheckAndCountNewDayPlayed(time);
    NotifyChanges();
}

void UserStatsModel::TryToCountNewDay(DateTime time) {
    if (CheckAndCountNewDayPlayed(time))
        NotifyChanges();
}

// Works on midnights, not on elapsed hours. With 3 May stored, a call on 5 May at 14:00 gives a
// difference of 2, adds one day rather than two, and leaves 3 May as the previous day.
bool UserStatsModel::CheckAndCountNewDayPlayed(DateTime time) {
    const DateTime day = time.Date();
    if ((day - LastDatePlayed).TotalDays() < 1)
        return false;
    // Must run before `LastDatePlayed` is overwritten. The first day counted has no predecessor,
    // so it becomes its own.
    PrevDateLastPlayed = LastDatePlayed == DateTime::MinValue() ? day : LastDatePlayed;
    LastDatePlayed = day;
    ++DaysPlayed;
    return true;
}

VORN_REFLECT(UserStatsModel, ModelBase) {
    FIELD(TotalRuns, SerializedAs("totalRuns"));
    FIELD(TotalIAPs, SerializedAs("totalIAPs"));
    FIELD(TotalIAPCurrencySpent, SerializedAs("totalIAPCurrencySpent"));
    FIELD(LastIAPDate, SerializedAs("lastIAPDate"));
    FIELD(LastIAPTier, SerializedAs("lastIAPTier"));
    FIELD(TotalTimeInRuns, SerializedAs("totalTimeInRuns"));
    FIELD(Highscore, SerializedAs("highscore"));
    FIELD(LastStoredDailyLogin, SerializedAs("lastStoredDailyLogin"));
    FIELD(NumSessions, SerializedAs("numSessions"));
    FIELD(DaysPlayed, SerializedAs("daysPlayed"));
    FIELD(LastDatePlayed, SerializedAs("lastDatePlayed"));
    FIELD(PrevDateLastPlayed, SerializedAs("prevDateLastPlayed"));
}

} // namespace VORN::Tarnox
