#pragma once

namespace VORN::Tarnox {

/// How required scores are scaled for players from some base score multiplier up.
struct MultiplierMapping {
    int ScoreMultiplierMinimum = 0; ///< Required; the row with the highest minimum at or below the player's applies.
    /// Required; the factor on each tier's score, e.g. 1.5. At or below 0 every tier needs a score of 0.
    float RequirementsMultiplier = 0;
    int MultiplierRounding = 0; ///< Required; scores round down to a multiple of it. Below 1 for none.
};

} // namespace VORN::Tarnox
