#pragma once

namespace VORN::Tarnox {

struct MultiplierOverrideEntry {
    int Index = 0;              ///< 0 is the table's first roll of the day.
    float ActivationChance = 0; ///< From 0 to 1; 0 never raises, 1 always.
};

} // namespace VORN::Tarnox
