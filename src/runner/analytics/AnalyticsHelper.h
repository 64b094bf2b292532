#pragma once

#include "foundation/common/AssetSystem.h"
#include "foundation/common/SystemProvider.h"
#include "records/powers/ReviveChoiceInfo.h"
#include "runner/analytics/RunStats.h"
#include "runner/analytics/RunStatsGroup.h"

namespace VORN::Tarnox {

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
