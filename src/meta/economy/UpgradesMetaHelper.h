#pragma once

#include "records/economy/ProductData.h"

#include <vector>

namespace VORN::Tarnox {

struct UpgradesList;

/// Maps shop products to power-up levels and modifiers.
class UpgradesMetaHelper {
public:
    static constexpr const char* DoubleCoinsUpgradeId = "doubleCoins";
    static constexpr const char* LowTokenMultiplierUpgradeId = "token_multiplier_low";
    static constexpr const char* HighTokenMultiplierUpgradeId = "token_multiplier_high";
    static constexpr const char* ScoreMultiplierUpgradeId = "permanent_score_multiplier";

    static bool IsDoubleCoins(std::string_view id) { return id == DoubleCoinsUpgradeId; }
    static bool IsTokenMultiplier(std::string_view id) {
        return id == LowTokenMultiplierUpgradeId || id == HighTokenMultiplierUpgradeId;
    }

    /// The products of each power-up's levels, from the shop's boosts.
    static const std::vector<Shared<UpgradesList>>& UpgradeProductsList();
    /// For each power-up, the product of its next level; of its last once it is at the top.
    static std::vector<Shared<ProductData>> GetProductsForPowerupUpgrade();
    /// Stores the modifiers that the item names. Buying a timed one again replaces its expiry.
    static void HandleModifierPurchased(const RewardItemData& item);
};

} // namespace VORN::Tarnox
