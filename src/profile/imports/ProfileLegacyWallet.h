#pragma once

#include "profile/imports/ProfileLegacyPendingLootboxes.h"
#include "records/crew/BoardsInventoryModel.h"
#include "records/crew/CharactersInventoryModel.h"
#include "records/economy/WalletModel.h"
#include "records/events/MissionsModel.h"

namespace VORN::Tarnox {

struct ProfileLegacyWallet {
    OrderedMap<CurrencyType, int> CurrencyInventory;
    ProfileLegacyPendingLootboxes LootboxQueue;
};

} // namespace VORN::Tarnox
