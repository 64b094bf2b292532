#pragma once

#include "records/powers/ModifierData.h"
#include "records/profile/ExpirableValue.h"

namespace VORN::Tarnox {

/// A modifier as the profile stores it.
struct ActiveModifierEntry {
    std::string Id;                                  ///< The modifier's id.
    ModifierType Type = ModifierType::RunMultiplier; ///< Stored as its number.
    ModifierSubType SubType = ModifierSubType::Coin; ///< Stored as its number.
    float Value = 0;                                 ///< The factor, or the amount added.
};

} // namespace VORN::Tarnox
