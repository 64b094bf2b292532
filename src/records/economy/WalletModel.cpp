/*
 * Holds the player's balances, loot box queue and purchase records, and announces changes to them.
 * Adding and setting currency both go through Store, which works out the change, while removal
 * edits the balance directly; all of them end in NotifyCurrencyChanged. That order matters,
 * because the event reads the balance back from Currencies.
 */
#include "records/economy/WalletModel.h"

#include "core/EngineLog.h"
#include "core/Lists.h"
#include "records/AppCore.h"
#include "records/time/AppTime.h"

#include <utility>

namespace VORN::Tarnox {

namespace {

// Sums are made in 64 bits and clamped here, so adding 10 to a balance of 2147483647 leaves it
// there instead of overflowing.
int Saturated(int64_t value) {
    return static_cast<int>(std::clamp<int64_t>(value, INT32_MIN, INT32_MAX));
}
} // namespace

Currency WalletModel::GetMissingCurrency(CurrencyType type, int amount) const {
    // For an amount of 100, a balance of 30 gives 70 and a balance of 150 gives -50.
    return {type, Saturated(int64_t{amount} - GetCurrency(type))};
}

bool WalletModel::HasExpired(CurrencyType type) const {
    const auto balance = Currencies.ValueOr(type);
    // An empty balance never counts as expired, whatever expiry it still carries.
    return balance.Value != 0 && balance.IsExpired(AppCore::Time().ClientUnixTime());
}

void WalletModel::AddCurrency(CurrencyType type, int amount, RewardOrigin origin, int64_t expiration) {
    // A negative amount adds 0, yet the expiry is still replaced and the event still raised with a
    // change of 0.
    Store(type, Saturated(int64_t{GetCurrency(type)} + std::max(amount, 0)), expiration, origin);
}

void WalletModel::SetCurrency(CurrencyType type, int value, int64_t expirationValue) {
    Store(type, std::max(value, 0), expirationValue, RewardOrigin::Default);
}

void WalletModel::RemoveCurrency(CurrencyType type, int amount, RewardOrigin origin) {
    int& balance = Currencies[type].Value;
    // Taking 80 from a balance of 50 removes 50, and a negative amount removes 0. The event
    // carries what was really removed, not what was asked for.
    const int removed = std::max(std::min(amount, balance), 0);
    balance -= removed;
    NotifyCurrencyChanged(type, -removed, origin);
}

void WalletModel::RemoveCurrency(const Currency& cost, RewardOrigin origin) {
    RemoveCurrency(cost.CurrencyType, cost.Value, origin);
}

void WalletModel::RemoveCurrency(CurrencyType type) {
    const int balance = GetCurrency(type);
    if (balance <= 0)
        return;
    // Erased before the event, so listeners read a balance of 0; erasing the entry also drops its
    // expiry, which the other overloads keep.
    Currencies.erase(type);
    NotifyCurrencyChanged(type, -balance, RewardOrigin::Default);
}

void WalletModel::Store(CurrencyType type, int value, int64_t expiration, RewardOrigin origin) {
    ExpirableValue<int>& balance = Currencies[type];
    // Has to be worked out before the old value is overwritten: going from 50 to 20 reports -30.
    const int change = Saturated(int64_t{value} - balance.Value);
    balance.Value = value;
    balance.ExpirationValue = expiration;
    // Other currencies keep their expiration type, so the expiration value alone does not make
    // them expire.
    if (CurrencyExtensions::IsExpirableCurrency(type))
        balance.ExpirationType = ExpirationType::Time;
    NotifyCurrencyChanged(type, change, origin);
}

void WalletModel::NotifyCurrencyChanged(CurrencyType type, int change, RewardOrigin origin) {
    NotifyChanges();
    // The change is made and saved whatever a listener does; a listener's error is logged, never thrown into a spend.
    if (!SilenceCurrencyUpdates)
        Guarded([&] { OnCurrencyUpdated.Raise({type, GetCurrency(type)}, change, origin); });
}

void WalletModel::AddPendingLootBox(std::string lootBoxId, RewardOrigin origin, bool addToFrontOfQueue) {
    LootboxQueue.AddPendingLootBox(std::move(lootBoxId), origin, 0, addToFrontOfQueue);
    NotifyChanges();
}

void WalletModel::AddPendingLootBox(Shared<PendingLootboxItem> item) {
    LootboxQueue.AddPendingLootBox(std::move(item), false);
    NotifyChanges();
}

Shared<PendingLootboxItem> WalletModel::DequeueLootBox() {
    auto item = LootboxQueue.DequeueLootBox();
    NotifyChanges();
    return item;
}

void WalletModel::ClearLootBoxQueue() {
    LootboxQueue.ClearAll();
    NotifyChanges();
}

void WalletModel::AddToOpenedLootBoxes(std::string_view lootBoxId) {
    // The first opening of a box creates its entry at 0 and counts it as 1.
    ++LootBoxesOpened[lootBoxId];
    NotifyChanges();
}

bool WalletModel::OwnsProduct(std::string_view productId) const {
    return Includes(OwnedOnlyBuyOnceProducts, productId);
}

void WalletModel::AddOwnedProduct(std::string productId) {
    // A repeated id is stored again; OwnsProduct answers the same either way.
    OwnedOnlyBuyOnceProducts.push_back(std::move(productId));
    NotifyChanges();
}

void WalletModel::MarkCurrencyAsAllowedInRun(CurrencyType boosterType) {
    CurrencyAllowedInRun[boosterType] = true;
    NotifyChanges();
}

void WalletModel::TransferFrom(int totalCoins, int availableKeys, const PendingLootboxes& runLootboxes) {
    // The former value is kept and put back, so a transfer started within another does not end the
    // outer one's flag early.
    const bool outer = std::exchange(_transferringRun, true);
    AddCurrency(CurrencyType::Coins, totalCoins, RewardOrigin::Run);
    AddCurrency(CurrencyType::Keys, availableKeys, RewardOrigin::Run);
    _transferringRun = outer;
    LootboxQueue.Merge(runLootboxes);
    // Needed for the merged boxes, since the calls to AddCurrency announced their changes before
    // the merge.
    NotifyChanges();
}

void WalletModel::Clear() {
    // Only stored data is emptied; SilenceCurrencyUpdates and the listeners of OnCurrencyUpdated
    // stay as they are.
    Currencies.clear();
    LootboxQueue.ClearAll();
    CurrencyAllowedInRun.clear();
    LootBoxesOpened.clear();
    OwnedOnlyBuyOnceProducts.clear();
}

VORN_REFLECT(WalletModel, ModelBase) {
    FIELD(Currencies, SerializedAs("currencies"));
    FIELD(LootboxQueue, SerializedAs("lootboxQueue"));
    FIELD(CurrencyAllowedInRun, SerializedAs("currencyAllowedInRun"));
    FIELD(LootBoxesOpened, SerializedAs("lootBoxesOpened"));
    FIELD(OwnedOnlyBuyOnceProducts, SerializedAs("ownedOnlyBuyOnceProducts"));
}

} // namespace VORN::Tarnox
