#pragma once

#include <span>
#include <string>
#include <string_view>

namespace VORN::Tarnox {

/// Two reward ids that are never offered together.
struct IllegalBonusCombination {
    std::string ValueA; ///< A reward id,
    std::string ValueB; ///< and the one never drawn beside it.

    bool IsIllegalCombination(std::span<const std::string> drawnIds, std::string_view candidateId) const;
};

} // namespace VORN::Tarnox
