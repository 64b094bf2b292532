/*
 * Joins integer balances per currency type with the queue of unopened lootboxes.
 */
#pragma once

#include "profile/imports/ProfileLegacyPendingLootboxes.h"

namespace VORN::Tarnox {

struct ProfileLegacyWallet {
    OrderedMap<CurrencyType, int> CurrencyInventory;
    ProfileLegacyPendingLootboxes LootboxQueue;
};

} // namespace VORN::Tarnox
