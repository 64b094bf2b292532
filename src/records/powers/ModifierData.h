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
    std::string ID;
    Tarnox::ModifierType ModifierType = ModifierType::RunMultiplier;
    Tarnox::ModifierSubType ModifierSubType = ModifierSubType::Coin;
    float Value = 0;
};

/// The modifiers that one reward or product grants, and how long they last.
struct ProductModifier {
    /// The sum of the values of kind `run`, and with `alsoGlobal` of kind `global`.
    float GetTotalModifierValue(ModifierSubType type, bool alsoGlobal, ModifierType run, ModifierType global) const;
    float GetTotalMultipliedModifier(ModifierSubType type, bool alsoGlobal) const;
    float GetTotalAddedModifier(ModifierSubType type, bool alsoGlobal) const;

    std::string ID;
    ModifierExpirationStrategy ExpirationStrategy = ModifierExpirationStrategy::None; ///< `None` is for good.
    int Duration = 0;                                                                 ///< Seconds.
    std::vector<Shared<ModifierData>> Modifiers;
};

} // namespace VORN::Tarnox
