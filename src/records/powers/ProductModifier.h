#pragma once

#include "core/Ref.h"
#include "records/powers/ModifierData.h"

#include <string>
#include <vector>

namespace VORN::Tarnox {

enum class ModifierExpirationStrategy { None, Time, CurrentSeason, CurrentSeasonOrTime };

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
