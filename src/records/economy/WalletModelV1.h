#pragma once

#include "records/economy/Currency.h"
#include "records/economy/PendingLootboxes.h"
#include "records/economy/PendingLootboxesV1.h"
#include "records/profile/ModelBase.h"

namespace VORN::Tarnox {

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

} // namespace VORN::Tarnox
