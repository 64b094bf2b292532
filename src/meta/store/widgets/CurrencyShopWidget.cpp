/*
 * Fills a currency pack's tile with its amount, price, optional banner and colours. RefreshWidget
 * runs the inherited refresh, then sets the banner and price, while BuildProduct writes the
 * amounts and picks a colour schema. The product's sales info drives the sale look: a replaced
 * product brings up the second amount and switches the schema from the receiver's default to that
 * of the matching promotion.
 */
#include "meta/store/widgets/CurrencyShopWidget.h"

#include "core/Format.h"
#include "core/Reflect.h"
#include "engine/ui/text/TextLabel.h"
#include "foundation/logging/AppLegacyLoggers.h"
#include "meta/ads/AdPlacementsManager.h"
#include "meta/ads/controls/AdsButtonWidget.h"
#include "meta/economy/ShopManager.h"
#include "meta/economy/purchase/PriceDisplay.h"
#include "meta/economy/purchase/PurchaseDisplay.h"
#include "meta/scheduler/SchedulerManager.h"
#include "meta/store/promotions/PromotionsHelper.h"
#include "profile/ProfileManager.h"
#include "profile/ProfileModel.h"
#include "records/AppCore.h"
#include "records/AppManagers.h"
#include "records/economy/PromotionData.h"
#include "records/economy/ShopData.h"
#include "records/economy/ShopWidgetData.h"
#include "records/economy/WalletModel.h"
#include "records/menus/InGameNotificationsHelper.h"
#include "records/powers/UpgradesModel.h"
#include "records/time/AppTime.h"
#include "ui/UIHelper.h"
#include "ui/images/ImageLoader.h"
#include "ui/localization/LocalizationHelper.h"
#include "ui/schemas/UIElementColorReceiver.h"
#include "ui/text/RichTextLocalized.h"
#include "ui/widgets/VORNButton.h"

namespace VORN::Tarnox {

void CurrencyShopWidget::RefreshWidget() {
    ProductShopWidget::RefreshWidget();
    // A cell with empty text has no banner. The group is switched both on and off, so a refresh
    // with other data cannot leave an old banner showing.
    const bool banner = ShopWidgetData && !ShopWidgetData->Text.empty();
    if (_bannerGroup)
        _bannerGroup->SetActive(banner);
    if (banner && _bannerText)
        _bannerText->SetKey(ShopWidgetData->Text);
    if (_purchaseDisplay && ProductData && ProductData->Cost)
        _purchaseDisplay->Refresh(PurchaseDisplayState::Purchase, *ProductData->Cost, false);
}

std::string CurrencyShopWidget::GetBreadcrumbNotificationPath(const Tarnox::ShopWidgetData& data) {
    const Shared<Tarnox::ProductData> product = data.Product();
    // Sales info alone selects the sale path, even when it names no replaced product; other packs
    // keep the inherited path.
    return product && product->ProductSalesInfo ? InGameNotificationsHelper::CoinOrKeySaleNotification()
                                                : ProductShopWidget::GetBreadcrumbNotificationPath(data);
}

// ProductData must be set before this runs.
void CurrencyShopWidget::BuildProduct() {
    ProductShopWidget::BuildProduct();
    // A product without a main item gives an empty amount.
    const auto amountOf = [](const Tarnox::ProductData& product) {
        const Shared<RewardItemData> item = product.GetMainItem();
        return item ? LocalizationHelper::GetShortenCurrencyValue(*item) : std::string();
    };
    // Hidden first and shown again only for a replaced product, so a tile that last showed a sale
    // drops the old amount.
    if (_previousProductName)
        _previousProductName->Owner().SetActive(false);
    // The receiver's own default is the starting point, so a pack off sale returns to the normal
    // colours after a sale has tinted the tile.
    std::string schema = _colorSchemaReceiver ? _colorSchemaReceiver->DefaultColorSchemaId : std::string();
    const Shared<Tarnox::ProductData> replaced =
        ProductData->ProductSalesInfo ? ProductData->ProductSalesInfo->ReplacedProduct : nullptr;
    if (replaced) {
        if (_previousProductName) {
            _previousProductName->Owner().SetActive(true);
            // The amount is worked out now and captured by value, so the callback depends on
            // neither the product nor this call's locals.
            _previousProductName->SetText([amount = amountOf(*replaced)] { return amount; });
        }
        // The sale's promotion is found by the replaced pack and the pack that replaces it, whose id this one now has.
        const Shared<ShopPromotionDisplayData> display = AppManagers::Shop().GetPromotionDisplayDataBySubtypeForProduct(
            PromotionShopWidgetType::CurrencyPack, replaced->Id, ProductData->Id);
        schema = display && display->SharedDisplayData ? display->SharedDisplayData->ColorSchema : std::string();
    }
    if (_currentProductName)
        _currentProductName->SetText([amount = amountOf(*ProductData)] { return amount; });
    ApplyColorSchema(schema);
}

// Applies the schema only when there is both an id and a receiver; otherwise it logs a warning and
// leaves the colours as they are. The id is tested first, so when both are missing only the id's
// warning appears.
void CurrencyShopWidget::ApplyColorSchema(const std::string& schemaId) {
    if (schemaId.empty())
        return AppLegacyLoggers::Instance().UI.Warning("[CurrencyShopWidget] ColorSchemaID provided not valid!");
    if (!_colorSchemaReceiver)
        return AppLegacyLoggers::Instance().UI.Warning(
            "[CurrencyShopWidget] Missing reference for the ColorSchemaReceiver. Please, check the widget and fix the "
            "null ref in case you want to apply color schemas!");
    _colorSchemaReceiver->ApplySchema(schemaId);
}
VORN_REFLECT(CurrencyShopWidget, ProductShopWidget) {
    FIELDS(_previousProductName, _currentProductName, _purchaseDisplay, _bannerGroup, _bannerText,
           _colorSchemaReceiver);
}

} // namespace VORN::Tarnox
