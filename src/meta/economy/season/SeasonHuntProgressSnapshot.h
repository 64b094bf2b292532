/*
 * Holds a copy of the hunt's progress behind the same interface as the live hunt, so a screen can
 * compare the two without knowing which it reads. Each getter returns its stored field and
 * computes nothing.
 */
#pragma once

#include "meta/economy/season/ISeasonHuntProgress.h"

namespace VORN::Tarnox {

/// The hunt's progress when a run started; never changes.
class SeasonHuntProgressSnapshot : public ISeasonHuntProgress {
public:
    bool IsComplete() const override { return Complete; }
    bool Expired() const override { return WasExpired; }
    bool ReachedTimeGate() const override { return TimeGate; }
    int CurrentTokens() const override { return Tokens; }
    int CurrentTierIndex() const override { return TierIndex; }
    bool CurrentTierRepeating() const override { return TierRepeating; }
    int64_t AbsoluteProgress() const override { return Tokens; }
    int PreviousRewardTarget() const override { return PreviousTarget; }
    int NextRewardTarget() const override { return NextTarget; }
    bool HasUnclaimedReward() const override { return UnclaimedReward; }

    // Nothing locks these fields, so the snapshot stays fixed only while its holders don't write
    // to it after filling it.
    bool UnclaimedReward = false;
    bool Complete = false;
    bool WasExpired = false;
    bool TimeGate = false;
    int Tokens = 0;
    // Both targets are stored as numbers because there is no tier list here to derive them from.
    int PreviousTarget = 0;
    int NextTarget = 0;
    int TierIndex = 0;
    bool TierRepeating = false;
};

} // namespace VORN::Tarnox
