#pragma once

#include "records/economy/WalletModel.h"
#include "records/profile/ModelBase.h"

namespace VORN::Tarnox {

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

} // namespace VORN::Tarnox
