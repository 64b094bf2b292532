/*
 * Builds the event for a finished word hunt from the word, the day streak and two run counters.
 */
#pragma once

#include "services/analytics/AnalyticsDataEvent.h"

namespace VORN::Tarnox {

struct WordHuntCompletedDataEvent : AnalyticsDataEvent {
    WordHuntCompletedDataEvent() : AnalyticsDataEvent("wordhunt_completed") {}
    // Three arguments are plain ints, so a swap would compile: `currentRun` goes out as
    // `GameNumber` and `runNumber` as `RunNumber`.
    AnalyticsDataEvent& Configure(std::string_view currentWord, int currentStreak, int currentRun, int runNumber) {
        return Clear()
            .AddParameter(Keys::GameNumber, currentRun)
            .AddParameter(Keys::RunNumber, runNumber)
            .AddParameter("word", currentWord)
            .AddParameter("consecutive_days", currentStreak);
    }
};

} // namespace VORN::Tarnox
