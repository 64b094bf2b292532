#pragma once

#include "records/economy/Currency.h"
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
    void Store(CurrencyType type, int value, int64_t expiration, RewardOrigin origin);
    void NotifyCurrencyChanged(CurrencyType type, int change, RewardOrigin origin);
};

/// The coins and keys of a run that is paused or has just died, so that a killed process cannot lose them.
class WalletOnRunModel : public ModelBase {
public:
    static constexpr std::string_view FilePath = "wallet_on_run.json";

    std::string_view Identifier() const override { return "walletOnRun"; }
    std::string_view FileName() const override { return FilePath; }

    void SetCoins(int totalCoins);
    void SetKeys(int totalKeys);
    void TransferTo(WalletModel& wallet) const;
    void Reset();
    /// Like `Reset`, but saves nothing when there is nothing to clear.
    void Clear();

    int Coins = 0; ///< Of the run, added to the wallet when it ends; 0 or less adds nothing.
    int Keys = 0;  ///< The same for keys.
};

/// What stored versions 1 and 2 share; they differ in their balances.
class OldWalletModel : public ModelBase {
public:
    std::string_view Identifier() const override { return "wallet"; }

    PendingLootboxesV1 LootboxQueue;
    OrderedMap<CurrencyType, bool> CurrencyAllowedInRun;
    OrderedMap<std::string, int> LootBoxesOpened;
    std::vector<std::string> OwnedOnlyBuyOnceProducts;
};

class WalletModelV1 : public OldWalletModel {
public:
    std::string_view FileName() const override { return {}; }

    OrderedMap<CurrencyType, int> Currencies; ///< Plain balances, without expiry.
};

class WalletModelV2 : public OldWalletModel {
public:
    std::string_view FileName() const override { return WalletModel::FilePath; }

    OrderedMap<CurrencyType, ExpirableValue<int>> Currencies;
};

} // namespace VORN::Tarnox
