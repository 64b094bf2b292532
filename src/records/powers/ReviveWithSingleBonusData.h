#pragma once

#include "records/powers/ReviveData.h"

#include <string>

namespace VORN::Tarnox {

/// The loot tables of the bonus that comes with the first ad revive of a run, and with later ones.
struct ReviveWithSingleBonusData : ReviveData {
    /// A loot table id, for a run's first ad revive; an unknown one gives no bonus, logged.
    std::string InitialBonusTable;
    std::string SubsequentBonusTable; ///< The same, for later ad revives.
};

} // namespace VORN::Tarnox
