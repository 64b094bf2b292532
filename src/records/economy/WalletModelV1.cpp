/*
 * Maps the older wallets' fields to their JSON keys. The four shared ones are registered once on
 * the base, and WalletModelV1 adds its integer balances under "currencies".
 */
#include "records/economy/WalletModelV1.h"
#include "core/Reflect.h"
#include "json/SerializedAs.h"

namespace VORN::Tarnox {

VORN_REFLECT(OldWalletModel, ModelBase) {
    FIELD(LootboxQueue, SerializedAs("lootboxQueue"));
    FIELD(CurrencyAllowedInRun, SerializedAs("currencyAllowedInRun"));
    FIELD(LootBoxesOpened, SerializedAs("lootBoxesOpened"));
    FIELD(OwnedOnlyBuyOnceProducts, SerializedAs("ownedOnlyBuyOnceProducts"));
}

VORN_REFLECT(WalletModelV1, OldWalletModel) {
    FIELD(Currencies, SerializedAs("currencies"));
}

} // namespace VORN::Tarnox
