/*
 * Registers the expirable balances under the same "currencies" key that WalletModelV1 uses for
 * plain numbers.
 */
#include "records/economy/WalletModelV2.h"

namespace VORN::Tarnox {

VORN_REFLECT(WalletModelV2, OldWalletModel) {
    FIELD(Currencies, SerializedAs("currencies"));
}

} // namespace VORN::Tarnox
