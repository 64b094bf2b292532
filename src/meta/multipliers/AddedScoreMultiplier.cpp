/*
 * Adds up the values of a run of multipliers; an empty one gives 0, and values 2 and 3 give 5.
 */
#include "meta/multipliers/AddedScoreMultiplier.h"

#include <functional>
#include <numeric>

namespace VORN::Tarnox {

int TotalValue(AddedScoreMultipliers multipliers) {
    return std::transform_reduce(multipliers.begin(), multipliers.end(), 0, std::plus<>(),
                                 [](const Shared<AddedScoreMultiplier>& multiplier) { return multiplier->Value; });
}

} // namespace VORN::Tarnox
