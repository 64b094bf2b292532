#pragma once

#include "core/OrderedMap.h"
#include "core/Ref.h"
#include "records/economy/LootTableData.h"
#include "records/economy/WeightedToken.h"

namespace VORN::Tarnox {

/// The game-data section "loottables".
struct LootTableDataCollection {
    void RegisterReferences();
    Shared<LootTableData> GetLootTableData(std::string_view id) const;
    /// `TokenWeights`, truncated to whole numbers.
    std::vector<WeightedToken> GetWeightedTokens() const;

    OrderedMap<std::string, float> TokenWeights; ///< Token name to draw odds; whole numbers count, the fraction is cut.
    std::vector<Shared<LootTableData>> LootTables; ///< One or more.
};

} // namespace VORN::Tarnox
