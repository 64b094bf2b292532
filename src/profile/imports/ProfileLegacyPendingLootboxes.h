/*
 * Holds unopened lootboxes as lists of shared items grouped by reward origin; the map starts
 * empty.
 */
#pragma once

#include "records/analytics/DataConsentModel.h"
#include "records/crew/BoardsInventoryModel.h"
#include "records/economy/WalletModel.h"

namespace VORN::Tarnox {

struct ProfileLegacyPendingLootboxes {
    OrderedMap<RewardOrigin, std::vector<Shared<PendingLootboxItem>>> UnopenedLootBoxes;
};

} // namespace VORN::Tarnox
