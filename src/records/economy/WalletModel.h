#pragma once

#include "records/economy/Currency.h"
#include "records/economy/PendingLootboxItem.h"
#include "records/economy/PendingLootboxes.h"
#include "records/profile/ExpirableValue.h"
#include "records/profile/ModelBase.h"

namespace VORN::Tarnox {

/// The player's purse: balances, unopened loot boxes, and the products that can be bought only once.
/// Balances stay between 0 and the largest integer, and negative amounts count as 0.
class WalletModel : public ModelBase {
public:
    static constexpr std::string_view FilePath = "wallet.json";

    std::string_view Identifier() const override { return "wallet"; }
    std::string_view FileName() const override { return FilePath; }

    /// An expired balance counts until it is removed.
    int GetCurrency(CurrencyType type) const { return Currencies.ValueOr(type).Value; }
    bool HasCurrency(CurrencyType type) const { return GetCurrency(type) > 0; }
    bool CanAfford(CurrencyType type, int amount) const { return GetCurrency(type) >= amount; }
    bool CanAfford(const Currency& cost) const { return CanAfford(cost.CurrencyType, cost.Value); }
    /// Zero or less when affordable.
    Currency GetMissingCurrency(CurrencyType type, int amount) const;
    Currency GetMissingCurrency(const Currency& cost) const {
        return GetMissingCurrency(cost.CurrencyType, cost.Value);
    }
    bool HasExpired(CurrencyType type) const;

    /// `expiration`, in Unix milliseconds, replaces that of the whole balance; only event coins heed it.
    void AddCurrency(CurrencyType type, int amount, RewardOrigin origin, int64_t expiration = 0);
    void SetCurrency(CurrencyType type, int value, int64_t expirationValue = 0);
    /// Takes no more than there is.
    void RemoveCurrency(CurrencyType type, int amount, RewardOrigin origin = RewardOrigin::Default);
    void RemoveCurrency(const Currency& cost, RewardOrigin origin = RewardOrigin::Default);
    /// Drops the whole balance with its expiry.
    void RemoveCurrency(CurrencyType type);

    void AddPendingLootBox(std::string lootBoxId, RewardOrigin origin, bool addToFrontOfQueue);
    void AddPendingLootBox(Shared<PendingLootboxItem> item);
    Shared<PendingLootboxItem> PeekNextPendingLootBox() const { return LootboxQueue.PeekNextPendingLootBox(); }
    Shared<PendingLootboxItem> DequeueLootBox();
    void ClearLootBoxQueue();
    void AddToOpenedLootBoxes(std::string_view lootBoxId);
    int GetLootBoxesOpened(std::string_view lootBoxId) const { return LootBoxesOpened.ValueOr(lootBoxId); }

    bool OwnsProduct(std::string_view productId) const;
    void AddOwnedProduct(std::string productId);
    void MarkCurrencyAsAllowedInRun(CurrencyType boosterType);

    /// Takes in what a finished run brought home.
    void TransferFrom(int totalCoins, int availableKeys, const PendingLootboxes& runLootboxes);
    /// While a run's coins and keys are being brought home, by `TransferFrom` or by `WalletOnRunModel::TransferTo`:
    /// they were counted as they were picked up, and their listeners may tell the transfer from a gift of the run.
    bool IsTransferringRun() const { return _transferringRun; }
    /// Empties everything without telling anyone.
    void Clear();

    /// The new balance, the change and its cause.
    Event<Currency, int, RewardOrigin> OnCurrencyUpdated;
    bool SilenceCurrencyUpdates = false; ///< Changes are still saved.

    OrderedMap<CurrencyType, ExpirableValue<int>> Currencies; ///< Balances by currency; only event coins expire.
    PendingLootboxes LootboxQueue;                            ///< The boxes won and not yet opened.
    OrderedMap<CurrencyType, bool> CurrencyAllowedInRun;      ///< The boosters that any run has used.
    OrderedMap<std::string, int> LootBoxesOpened; ///< By box id; picks the box's reward override at the next opening.
    std::vector<std::string> OwnedOnlyBuyOnceProducts; ///< Ids of the products bought that sell only once.

private:
    friend class WalletOnRunModel;

    void Store(CurrencyType type, int value, int64_t expiration, RewardOrigin origin);
    void NotifyCurrencyChanged(CurrencyType type, int change, RewardOrigin origin);

    bool _transferringRun = false;
};

} // namespace VORN::Tarnox
