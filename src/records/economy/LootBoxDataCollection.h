#pragma once

#include "core/OrderedMap.h"
#include "core/Ref.h"
#include "records/economy/LootBoxData.h"

namespace VORN::Tarnox {

/// The game-data section "lootboxes".
struct LootBoxDataCollection : std::enable_shared_from_this<LootBoxDataCollection> {
    void RegisterReferences();
    Shared<LootBoxData> GetLootBoxData(std::string_view id) const { return LootBoxes.ValueOr(id); }

    OrderedMap<std::string, Shared<LootBoxData>> LootBoxes; ///< By box id.
};

} // namespace VORN::Tarnox
