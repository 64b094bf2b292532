#pragma once

#include "foundation/common/AssetSystem.h"
#include "foundation/common/SystemProvider.h"
#include "records/powers/ReviveChoiceInfo.h"

namespace VORN::Tarnox {

struct RunStatsGroup {
    int HoverboardsUsed = 0;
    int HoverboardHits = 0;
    int HeadstartsUsed = 0;
    int ScoreBoostersUsed = 0;
    int TokensCollected = 0;
    int KeysCollected = 0;
    int CoinsCollected = 0;
    int BoxesCollected = 0;
    int64_t Points = 0;
    float RunTime = 0; ///< Seconds.
    int StumbleCount = 0;
    int LettersCollected = 0;
    int RunSpeed = 0; ///< At the end of the segment, as is `AvgFps`.
    float AvgFps = 0;
};

/// A game lasts from the play button to the end screen; each revive starts a new segment of it.
struct RunStats {
    void Reset() { *this = {.ChallengeSetsActive = std::move(ChallengeSetsActive)}; }
    void StartNewRun() {
        ++RunNumber;
        CurrentRunStats = {};
    }

    int RunNumber = 1; ///< Of the segment.
    int TotalKeyRevives = 0;
    int TotalAdRevives = 0;
    std::string ChallengeSetsActive;
    RunStatsGroup CurrentRunStats; ///< The segment.
    RunStatsGroup TotalRunStats;   ///< The game.
};

/// Counts what happens in the game being played, for the run's analytics events and for pricing a revive. A run
/// system: `SystemProvider::Instance()->GetSystem<AnalyticsHelper>()`.
class AnalyticsHelper : public AssetSystem {
public:
    void StartNewGame() { Reset(); }
    void Reset();
    /// The challenges that the game counts for, as "id.set" joined by commas.
    static std::string SetChallengesSetMapping();
    void HandleRevive(ReviveChoiceType type);
    /// Samples speed and frame rate as a segment ends. Does nothing without a runner.
    void UpdateRunEndStats();
    void AddRunTime(float seconds) { Count(&RunStatsGroup::RunTime, seconds); }

    void HandleHoverboardUsed() { Count(&RunStatsGroup::HoverboardsUsed); }
    void HandleHoverboardHit() { Count(&RunStatsGroup::HoverboardHits); }
    void HandleHeadstartUsed() { Count(&RunStatsGroup::HeadstartsUsed); }
    void HandleScoreBoosterUsed() { Count(&RunStatsGroup::ScoreBoostersUsed); }
    void HandleTokenCollected() { Count(&RunStatsGroup::TokensCollected); }
    void HandleKeyCollected() { Count(&RunStatsGroup::KeysCollected); }
    void HandleBoxCollected() { Count(&RunStatsGroup::BoxesCollected); }
    void HandleLetterCollected() { Count(&RunStatsGroup::LettersCollected); }
    void HandleStumble() { Count(&RunStatsGroup::StumbleCount); }
    void HandleCoinsCollected(int coins) { Count(&RunStatsGroup::CoinsCollected, coins); }
    /// `points` is the game's running total.
    void HandlePointsChanged(int64_t points) { Count(&RunStatsGroup::Points, points - Stats.TotalRunStats.Points); }

    RunStats Stats;
    bool HasSentRunFinishedEvent = false; ///< For the current segment.

private:
    template <class T>
    void Count(T RunStatsGroup::* counter, T amount = 1) {
        Stats.CurrentRunStats.*counter += amount;
        Stats.TotalRunStats.*counter += amount;
    }
};

} // namespace VORN::Tarnox
