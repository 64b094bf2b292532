#pragma once

#include <string>

namespace VORN::Tarnox {

/// Saved profiles hold the numbers of these two.
enum class ModifierType { RunMultiplier, GlobalMultiplier, RunAdder, GlobalAdder };
enum class ModifierSubType { Coin, Key, SeasonToken, ScoreMultiplier };

/// One change to a run's arithmetic, such as doubled coins.
struct ModifierData {
    std::string ID; ///< Required; a modifier of the same id replaces it in the profile.
    /// Required; an unknown name reads as `RunMultiplier`.
    Tarnox::ModifierType ModifierType = ModifierType::RunMultiplier;
    /// Required; what it changes. An unknown name reads as `Coin`.
    Tarnox::ModifierSubType ModifierSubType = ModifierSubType::Coin;
    float Value = 0; ///< Required; the factor of a multiplier, or the amount of an adder.
};

} // namespace VORN::Tarnox
