#pragma once

#include "core/OrderedMap.h"
#include "core/Ref.h"
#include "records/economy/PendingLootboxItem.h"
#include "records/economy/RewardOrigin.h"

namespace VORN::Tarnox {

/// The queue of wallet versions 1 and 2: one list for each origin.
struct PendingLootboxesV1 {
    std::vector<Shared<PendingLootboxItem>> UnopenedToList() const;

    OrderedMap<RewardOrigin, std::vector<Shared<PendingLootboxItem>>> UnopenedLootBoxes;
};

} // namespace VORN::Tarnox
