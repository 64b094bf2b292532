/*
 * Combines the lasting multiplier with a run's booster and power parts. The total is computed at
 * each call, so it needs no refresh; tier values must be assigned before a tier is set.
 */
#include "meta/multipliers/CoreRunMultiplier.h"

#include "core/EngineLog.h"
#include "meta/multipliers/ScoreMultiplierManager.h"
#include "records/AppManagers.h"

namespace VORN::Tarnox {

int CoreRunMultiplier::TotalValue() const {
    const int sum = AppManagers::ScoreMultiplier().BaseMultiplierSum() + _boosterMultiplier + _mysteryPowerupMultiplier;
    // Doubling comes last and covers every part: 30 + 5 + 10 gives 45, or 90 while active.
    return _doubleScorePowerupActive ? 2 * sum : sum;
}

void CoreRunMultiplier::UpdateScoreBoosterTier(int newTier) {
    if (_boosterTierMultiplier.empty())
        return EngineLog::Error(
            "ScoreMultiplier: Trying to update score booster tier before multiplier values were assigned");
    // Tiers count from 1; those outside the list give 0.
    const bool isTier = newTier >= 1 && newTier <= std::ssize(_boosterTierMultiplier);
    _boosterMultiplier = isTier ? _boosterTierMultiplier[newTier - 1] : 0;
    OnScoreBoosterMultiplierApplied.Raise(_boosterMultiplier);
}

void CoreRunMultiplier::Reset() {
    SetMysteryPowerupMultiplier(0);
    SetDoubleScorePowerupActive(false);
    AppManagers::ScoreMultiplier().RefreshAddedMultipliers();
    OnReset.Raise();
}

} // namespace VORN::Tarnox
