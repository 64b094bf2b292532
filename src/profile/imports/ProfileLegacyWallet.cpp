/*
 * Maps the wallet to JSON, with balances under `currencies` and pending lootboxes as a nested
 * object.
 */
#include "profile/imports/ProfileLegacyWallet.h"

#include "json/JsonAttributes.h"

namespace VORN::Tarnox {

VORN_REFLECT(ProfileLegacyWallet) {
    FIELD(CurrencyInventory, SerializedAs("currencies"));
    FIELD(LootboxQueue, SerializedAs("lootboxQueue"));
}

} // namespace VORN::Tarnox
