#pragma once

#include "records/powers/IllegalBonusCombination.h"
#include "records/powers/ReviveData.h"

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace VORN::Tarnox {

/// The loot tables of a revive with several bonuses; each table gives one.
struct ReviveWithMultipleBonusData : ReviveData {
    /// Required; loot table ids. A table that gives a double or a banned pair in four draws gives way to the fallback.
    std::vector<std::string> MainBonusTables;
    std::vector<std::string> SecondayBonusTables; ///< Once the main caps are reached.
    /// Required; a loot table id. Unknown, or empty, a failed bonus is left out, logged.
    std::string FallbackBonusTable;
    std::vector<IllegalBonusCombination> IllegalBonusCombinations; ///< Required; may be empty.

    bool IsIllegalCombination(std::span<const std::string> drawnIds, std::string_view candidateId) const;
};

} // namespace VORN::Tarnox
