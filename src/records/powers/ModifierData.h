#pragma once

#include "core/Ref.h"

#include <string>
#include <vector>

namespace VORN::Tarnox {

/// Saved profiles hold the numbers of these two.
enum class ModifierType { RunMultiplier, GlobalMultiplier, RunAdder, GlobalAdder };
enum class ModifierSubType { Coin, Key, SeasonToken, ScoreMultiplier };

enum class ModifierExpirationStrategy { None, Time, CurrentSeason, CurrentSeasonOrTime };

/// One change to a run's arithmetic, such as doubled coins.
struct ModifierData {
    std::string ID; ///< Required; a modifier of the same id replaces it in the profile.
    /// Required; an unknown name reads as `RunMultiplier`.
    Tarnox::ModifierType ModifierType = ModifierType::RunMultiplier;
    /// Required; what it changes. An unknown name reads as `Coin`.
    Tarnox::ModifierSubType ModifierSubType = ModifierSubType::Coin;
    float Value = 0; ///< Required; the factor of a multiplier, or the amount of an adder.
};

/// The modifiers that one reward or product grants, and how long they last.
struct ProductModifier {
    /// The sum of the values of kind `run`, and with `alsoGlobal` of kind `global`.
    float GetTotalModifierValue(ModifierSubType type, bool alsoGlobal, ModifierType run, ModifierType global) const;
    float GetTotalMultipliedModifier(ModifierSubType type, bool alsoGlobal) const;
    float GetTotalAddedModifier(ModifierSubType type, bool alsoGlobal) const;

    std::string ID; ///< Required; what upgrade and multiplier rewards name.
    ModifierExpirationStrategy ExpirationStrategy = ModifierExpirationStrategy::None; ///< `None` is for good.
    int Duration = 0;                                                                 ///< Seconds.
    std::vector<Shared<ModifierData>> Modifiers;                                      ///< Required; one or more.
};

} // namespace VORN::Tarnox
