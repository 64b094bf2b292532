#pragma once

#include "core/Event.h"

#include <vector>

namespace VORN::Tarnox {

/// The score multiplier during a run: the lasting one, with what boosters and powers add. `CoreRunnerManager` owns it.
class CoreRunMultiplier {
public:
    int TotalValue() const;

    int MysteryPowerupMultiplier() const { return _mysteryPowerupMultiplier; }
    void SetMysteryPowerupMultiplier(int value) {
        OnMysteryPowerupMultiplierApplied.Raise(_mysteryPowerupMultiplier = value);
    }
    bool DoubleScorePowerupActive() const { return _doubleScorePowerupActive; }
    void SetDoubleScorePowerupActive(bool active) {
        OnDoubleScorePowerupMultiplierApplied.Raise(_doubleScorePowerupActive = active);
    }

    /// From tier 1 up.
    void AssignScoreBoosterMultipliers(std::vector<int> multipliers) {
        _boosterTierMultiplier = std::move(multipliers);
    }
    void UpdateScoreBoosterTier(int newTier);
    /// Ends the powers' part; the booster's follows its tier.
    void Reset();

    Event<int> OnScoreBoosterMultiplierApplied;
    Event<int> OnMysteryPowerupMultiplierApplied;
    Event<bool> OnDoubleScorePowerupMultiplierApplied;
    Event<> OnReset;

private:
    int _boosterMultiplier = 0;
    int _mysteryPowerupMultiplier = 0;
    bool _doubleScorePowerupActive = false;
    std::vector<int> _boosterTierMultiplier;
};

} // namespace VORN::Tarnox
