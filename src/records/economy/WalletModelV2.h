/*
 * Stored wallet layout whose balances are ExpirableValue entries, on top of the inherited queue,
 * counters and product list.
 */
#pragma once

#include "records/economy/Currency.h"
#include "records/economy/WalletModel.h"
#include "records/economy/WalletModelV1.h"
#include "records/profile/ExpirableValue.h"

namespace VORN::Tarnox {

class WalletModelV2 : public OldWalletModel {
public:
    // Shares the current model's path, where WalletModelV1 returns an empty name.
    std::string_view FileName() const override { return WalletModel::FilePath; }

    OrderedMap<CurrencyType, ExpirableValue<int>> Currencies;
};

} // namespace VORN::Tarnox
