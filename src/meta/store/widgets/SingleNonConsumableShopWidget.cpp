/*
 * Shows one product of a shop cell as a tile and runs the promotion's action when it is tapped.
 * BuildElement looks up the promotion and the product, and RefreshWidget fills the tile from them:
 * colours, name, price, multipliers, owned state and badge. The name, the owned check, the
 * multipliers and the badge path come from virtual methods, so a derived kind can replace them
 * without touching the refresh. The tap handler is attached in OnCreate, removed in OnDestroy, and
 * works with the ProductData that the last build or refresh left.
 */
#include "meta/store/widgets/SingleNonConsumableShopWidget.h"

#include "meta/store/widgets/SingleItemTileParts.h"

#include "core/Format.h"
#include "core/Reflect.h"
#include "engine/ui/layout/Layout.h"
#include "engine/ui/layout/LayoutGroup.h"
#include "foundation/logging/AppLegacyLoggers.h"
#include "meta/base/tooltips/TooltipData.h"
#include "meta/base/tooltips/TooltipManager.h"
#include "meta/crew/BoardsManager.h"
#include "meta/crew/CharactersManager.h"
#include "meta/crew/widgets/CrewMultiplierWidget.h"
#include "meta/economy/ShopManager.h"
#include "meta/economy/purchase/PriceDisplay.h"
#include "meta/multipliers/AddedMultiplierWidget.h"
#include "meta/multipliers/ScoreMultiplierManager.h"
#include "meta/shared/badges/BreadcrumbNotificationNode.h"
#include "meta/shared/badges/InGameNotificationsManager.h"
#include "meta/store/ModularRewardWidget.h"
#include "meta/store/RewardContainerColorReceiver.h"
#include "meta/store/promotions/PromotionSingleItemColorReceiver.h"
#include "meta/store/promotions/PromotionsHelper.h"
#include "meta/store/screens/ShopLayoutGroupCollection.h"
#include "meta/store/screens/ShopScrollablePanel.h"
#include "records/AppManagers.h"
#include "records/economy/ProductData.h"
#include "records/economy/PromotionData.h"
#include "records/economy/ShopData.h"
#include "records/economy/ShopWidgetData.h"
#include "records/menus/InGameNotificationsHelper.h"
#include "ui/schemas/UIElementColorReceiver.h"
#include "ui/text/RichTextLocalized.h"
#include "ui/widgets/VORNButton.h"

namespace VORN::Tarnox {
using namespace SingleItemTileParts;

void SingleNonConsumableShopWidget::OnCreate() {
    ShopWidget::OnCreate();
    if (_button)
        _button->OnClick.Add(this, [this] { HandleOnClickButton(); });
}

void SingleNonConsumableShopWidget::OnDestroy() {
    if (_button)
        _button->OnClick.RemoveAll(this);
    ShopWidget::OnDestroy();
}

std::string SingleNonConsumableShopWidget::ProductName() const {
    const Shared<Tarnox::ProductData> product = ShopWidgetData ? ShopWidgetData->Product() : nullptr;
    return product ? product->Name : std::string();
}

bool SingleNonConsumableShopWidget::IsAlreadyOwned(const Tarnox::ProductData& product) const {
    return AppManagers::Shop().IsProductOwned(product);
}

Shared<Currency> SingleNonConsumableShopWidget::GetCost() const {
    const Shared<Tarnox::ProductData> product = ShopWidgetData ? ShopWidgetData->Product() : nullptr;
    return product ? product->Cost : nullptr;
}

// The path is made from the product's id, so the badge follows this one product and not the
// promotion as a whole.
std::string SingleNonConsumableShopWidget::GetNotificationPath() const {
    const Shared<Tarnox::ProductData> product = ShopWidgetData ? ShopWidgetData->Product() : nullptr;
    return product ? InGameNotificationsHelper::OffersFreeNonConsumable(product->Id) : std::string();
}

// The product is taken from the argument, not from ShopWidgetData, so the check does not need the
// tile to be built. With _showWhenOwned set even a cell without a product passes; otherwise a
// missing product hides the tile just as an owned one does.
bool SingleNonConsumableShopWidget::ShouldShowWidget(const Tarnox::ShopWidgetData& data) {
    if (_showWhenOwned)
        return true;
    const Shared<Tarnox::ProductData> product = data.Product();
    return product && !IsAlreadyOwned(*product);
}

void SingleNonConsumableShopWidget::BuildElement(Shared<Tarnox::ShopWidgetData> data, int index,
                                                 LayoutCallback onUpdateLayout) {
    // Fetched before the base build, so that a refresh from then on finds the promotion its colour
    // schema depends on. Null data clears it, and ProductData below, instead of keeping those of
    // an earlier cell. The base call gets a copy of data because data is read once more after it.
    _promotionData = data ? ShopManager::GetPromotionData(data->Promotion) : nullptr;
    ShopWidget::BuildElement(data, index, std::move(onUpdateLayout));
    ProductData = data ? data->Product() : nullptr;
}

void SingleNonConsumableShopWidget::RefreshWidget() {
    const Shared<Tarnox::ProductData> product = ShopWidgetData ? ShopWidgetData->Product() : nullptr;
    if (!product)
        return LogNoProduct(ShopWidgetData.get());
    ProductData = product;
    if (_colorReceiver)
        _colorReceiver->ApplySchema(SchemaOf(*_colorReceiver, _promotionData.get()));
    if (_nonConsumableName) {
        const std::string name = ProductName();
        // The text object is switched both ways, so a name that arrives after an empty one brings
        // it back.
        _nonConsumableName->Owner().SetActive(!name.empty());
        if (!name.empty())
            _nonConsumableName->SetKey(name);
    }
    if (_priceDisplay) {
        // A null cost hides the price rather than showing it as zero.
        if (const Shared<Currency> cost = GetCost())
            _priceDisplay->SetPrice(*cost, false);
        else
            _priceDisplay->HidePrice();
    }
    if (_multiplierWidget) {
        const std::vector<Shared<AddedScoreMultiplier>> multipliers = GetAddedMultipliers();
        _multiplierWidget->SetMultipliers(multipliers);
    }
    const bool owned = IsAlreadyOwned(*product);
    // The two lists always get opposite states: for an owned product the first is switched on and
    // the second off.
    SetAll(_objectsToActivateOnOwned, owned);
    SetAll(_objectsToDeactivateOnOwned, !owned);
    UpdateBadge(_notificationNode, GetNotificationPath());
}

void SingleNonConsumableShopWidget::HandleOnClickButton() {
    if (!ShopWidgetData || !ProductData)
        return;
    const PromotionsHelper::Action action =
        ActionFor(_purchaseFlowController, *ShopWidgetData, _promotionData, ProductData);
    if (!action)
        return;
    action();
    // Cleared only once an action has run, so a tap that finds none keeps the notification. It is
    // the same path that RefreshWidget gives to the badge, so an override of GetNotificationPath
    // moves both together.
    AppManagers::InGameNotifications().ClearNotifications(GetNotificationPath());
}
VORN_REFLECT(SingleNonConsumableShopWidget, ShopWidget) {
    FIELDS(_priceDisplay, _nonConsumableName, _multiplierWidget, _showWhenOwned, _objectsToActivateOnOwned,
           _objectsToDeactivateOnOwned, _button, _notificationNode, _colorReceiver);
}

} // namespace VORN::Tarnox
