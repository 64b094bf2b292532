/*
 * Fills the boosts panel's authored widgets from game data, and sends purchases from its cards to
 * one purchase flow. Opening the panel binds headers, boosts and upgrades in turn; the upgrades
 * are bound again through the callback given to a purchase, so that their levels are read afresh.
 * Widgets and data are paired by index, and what either side has too much of is left alone.
 */
#include "runner/powers/BoostsPanel.h"

#include "content/gamedata/GameDataManager.h"
#include "core/Reflect.h"
#include "meta/economy/RewardsManager.h"
#include "meta/store/widgets/HeaderWidgets.h"
#include "profile/ProfileManager.h"
#include "profile/ProfileModel.h"
#include "records/AppManagers.h"
#include "records/economy/ProductData.h"
#include "records/economy/ProductGroupData.h"
#include "records/economy/ShopData.h"
#include "records/economy/ShopWidgetData.h"
#include "records/powers/UpgradesModel.h"
#include "runner/powers/PowerupUpgradeProductWidget.h"

namespace VORN::Tarnox {

void BoostsPanel::OnEnable() {
    StorePanel::OnEnable();
    BuildHeaders();
    BuildBoostWidgets();
    BuildUpgradeWidgets();
}

void BoostsPanel::OnDestroy() {
    // The flow is torn down before the base class, while the panel that its callbacks point to is
    // still whole.
    _purchaseFlowController.Teardown();
    StorePanel::OnDestroy();
}

void BoostsPanel::BuildHeaders() {
    const std::pair<const char*, const char*> headers[] = {
        {SingleUseBoostsSectionTextKey, SingleUseBoostsTooltipTextKey},
        {UpgradeBoostsSectionTextKey, UpgradeBoostsTooltipTextKey}};
    for (size_t i = 0; i < std::min(_sectionHeaders.size(), std::size(headers)); ++i) {
        if (!_sectionHeaders[i])
            continue;
        auto data = New<ShopWidgetData>();
        data->Text = headers[i].first;
        data->Tooltip = headers[i].second;
        _sectionHeaders[i]->BuildElement(std::move(data), -1, {});
    }
}

void BoostsPanel::BuildBoostWidgets() {
    const GameDataManager& gameData = GameDataManager::Instance();
    const Shared<ShopData> shop = gameData.HasDataObject() ? gameData.Shop() : nullptr;
    // Any missing link, from the data object to the group, ends here with the cards as they were.
    const Shared<ProductGroupData> group = shop && shop->Boosts ? shop->Boosts->SingleUseGroup() : nullptr;
    if (!group)
        return;
    const std::vector<Shared<ProductData>>& products = group->Products();
    // With 5 products and 4 cards, the fifth product is not shown.
    for (size_t i = 0; i < std::min(products.size(), _boostWidgets.size()); ++i)
        if (_boostWidgets[i])
            _boostWidgets[i]->SetData(products[i], {this, &BoostsPanel::OnTryPurchase});
}

void BoostsPanel::BuildUpgradeWidgets() {
    const std::vector<Shared<ProductData>> products = RewardsManager::GetPurchasablePowerupUpgrades();
    const UpgradesModel* upgrades =
        AppManagers::Profiles().Current ? AppManagers::Profiles().Current->Upgrades.get() : nullptr;
    for (size_t i = 0; i < std::min(products.size(), _upgradeWidgets.size()); ++i) {
        const Ref<PowerupUpgradeProductWidget>& widget = _upgradeWidgets[i];
        if (!widget || !products[i])
            continue;
        widget->SetData(products[i], {this, &BoostsPanel::OnTryPurchase});
        const Shared<RewardItemData> item = products[i]->GetMainItem();
        // Level 0 stands in when there is no profile or the product has no main item.
        widget->SetUpgradeData(item && upgrades ? upgrades->GetPowerupLevel(item->ID) : 0, MaxUpgradeLevel);
    }
}

void BoostsPanel::OnTryPurchase(Shared<ProductData> product) {
    // Boosts and upgrades both come here, so either kind hands over the upgrade rebuild as its
    // callback.
    _purchaseFlowController.DoPurchase(std::move(product), {this, &BoostsPanel::BuildUpgradeWidgets}, {},
                                       RewardOrigin::Shop, RewardPlacement::Store, true);
}

VORN_REFLECT(BoostsPanel, StorePanel) {
    FIELDS(_boostWidgets, _upgradeWidgets, _sectionHeaders);
}

} // namespace VORN::Tarnox
