#pragma once

#include "core/Ref.h"
#include <span>

namespace VORN::Tarnox {

/// What running with a character or a board adds to the multiplier.
struct AddedScoreMultiplier {
    explicit AddedScoreMultiplier(int value) : Value(value) {}
    virtual ~AddedScoreMultiplier() = default;

    int Value = 0;
};

using AddedScoreMultipliers = std::span<const Shared<AddedScoreMultiplier>>;

/// The sum of their values.
int TotalValue(AddedScoreMultipliers multipliers);

} // namespace VORN::Tarnox
