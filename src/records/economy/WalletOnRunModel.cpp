/*
 * Keeps a run's coins and keys and pays them into the wallet. TransferTo is const and leaves the
 * amounts in place, so without a Reset or Clear a second transfer would add them again.
 */
#include "records/economy/WalletOnRunModel.h"

namespace VORN::Tarnox {

void WalletOnRunModel::SetCoins(int totalCoins) {
    // Stores first, then compares with the old total: 50 to 60 notifies, 50 to 50 does not.
    if (std::exchange(Coins, totalCoins) != totalCoins)
        NotifyChanges();
}

void WalletOnRunModel::SetKeys(int totalKeys) {
    if (std::exchange(Keys, totalKeys) != totalKeys)
        NotifyChanges();
}

void WalletOnRunModel::TransferTo(WalletModel& wallet) const {
    // The previous value is put back at the end, so a nested transfer leaves the flag set for the
    // outer one.
    const bool outer = std::exchange(wallet._transferringRun, true);
    if (Coins > 0)
        wallet.AddCurrency(CurrencyType::Coins, Coins, RewardOrigin::Run);
    if (Keys > 0)
        wallet.AddCurrency(CurrencyType::Keys, Keys, RewardOrigin::Run);
    wallet._transferringRun = outer;
}

void WalletOnRunModel::Reset() {
    Coins = Keys = 0;
    NotifyChanges();
}

void WalletOnRunModel::Clear() {
    if (Coins > 0 || Keys > 0)
        Reset();
}

VORN_REFLECT(WalletOnRunModel, ModelBase) {
    FIELD(Coins, SerializedAs("coins"));
    FIELD(Keys, SerializedAs("keys"));
}

} // namespace VORN::Tarnox
