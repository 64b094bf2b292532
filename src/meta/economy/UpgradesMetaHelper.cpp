/*
 * Picks the upgrade products to offer from the player's power-up levels, and writes purchased
 * modifiers into the profile's upgrades.
 */
#include "meta/economy/UpgradesMetaHelper.h"

#include "content/gamedata/GameDataManager.h"
#include "meta/economy/RewardsManager.h"
#include "profile/ProfileManager.h"
#include "records/AppManagers.h"
#include "records/economy/ProductDataCollection.h"
#include "records/economy/ShopData.h"
#include "records/economy/UpgradesList.h"
#include "records/powers/UpgradesModel.h"

namespace VORN::Tarnox {

const std::vector<Shared<UpgradesList>>& UpgradesMetaHelper::UpgradeProductsList() {
    return GameDataManager::Instance().Shop()->Boosts->UpgradesList;
}

std::vector<Shared<ProductData>> UpgradesMetaHelper::GetProductsForPowerupUpgrade() {
    std::vector<Shared<ProductData>> products;
    for (const auto& upgrade : UpgradeProductsList()) {
        const auto& levels = upgrade->Levels();
        const size_t level = AppManagers::Profiles().Current->Upgrades->GetPowerupLevel(upgrade->UpgradeType);
        // The current level is the index of the next product. With three products, level 0 picks
        // index 0 and level 3 is held at index 2. An empty list is skipped, as size() - 1 would
        // wrap around, so the result can be shorter than the upgrade list.
        if (!levels.empty())
            products.push_back(levels[std::min(level, levels.size() - 1)]);
    }
    return products;
}

void UpgradesMetaHelper::HandleModifierPurchased(const RewardItemData& item) {
    const auto purchased = GameDataManager::Instance().Products()->Modifiers.ValueOr(item.ID);
    // An item id without modifiers in the product data changes nothing.
    if (!purchased)
        return;
    UpgradesModel& upgrades = *AppManagers::Profiles().Current->Upgrades;
    for (const auto& modifier : purchased->Modifiers) {
        if (purchased->ExpirationStrategy == ModifierExpirationStrategy::None)
            upgrades.SetPermanentModifier(*modifier);
        else
            upgrades.SetTimedModifier(*modifier, RewardsManager::GetProductExpiration(*purchased));
    }
}

} // namespace VORN::Tarnox
