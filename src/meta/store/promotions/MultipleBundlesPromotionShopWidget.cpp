/*
 * Lays out a promotion's products over a fixed row of cards, pairing them by index: product i goes
 * to card i. Validation can insist that the two counts agree; when it doesn't, spare cards are
 * switched off. The added-value badge is tied to one product index and goes away once that product
 * is owned. Each override except BuildProducts adds its own step and then, or first, relies on the
 * base class.
 */
#include "meta/store/promotions/MultipleBundlesPromotionShopWidget.h"

#include "core/Format.h"
#include "core/Reflect.h"
#include "engine/ui/Image.h"
#include "foundation/logging/AppLegacyLoggers.h"
#include "meta/economy/ShopManager.h"
#include "meta/economy/purchase/PriceDisplay.h"
#include "meta/rewards/widgets/RewardItemWidget.h"
#include "meta/scheduler/SchedulerManager.h"
#include "meta/store/promotions/PromotionsHelper.h"
#include "meta/store/widgets/ProductWidget.h"
#include "records/AppManagers.h"
#include "records/economy/ProductData.h"
#include "records/economy/PromotionData.h"
#include "records/economy/ShopData.h"
#include "records/menus/InGameNotificationsHelper.h"
#include "ui/images/ImageLoader.h"
#include "ui/localization/LocalizationManager.h"
#include "ui/schemas/UIElementColorReceiver.h"
#include "ui/text/BaseLocalized.h"
#include "ui/text/UITimeUpdater.h"
#include "ui/widgets/VORNButton.h"

namespace VORN::Tarnox {

// The base is cleaned first, then each card; empty slots in the list are skipped.
void MultipleBundlesPromotionShopWidget::CleanupElement() {
    BasePromotionShopWidget::CleanupElement();
    for (const Ref<ProductWidget>& widget : _productWidgets)
        if (widget)
            widget->Cleanup();
}

bool MultipleBundlesPromotionShopWidget::TryValidatePromotion() {
    // The count includes empty card slots. With three slots and two products, this logs an error
    // and rejects the promotion before the base check runs.
    if (_mustMatchProductCount && PromotionData->ProductsData.size() != _productWidgets.size()) {
        AppLegacyLoggers::Instance().UI.Error(Format("Promotion {0} should have {1} products for popup: {2}.",
                                                     PromotionData->ID, _productWidgets.size(), Owner().Name()));
        return false;
    }
    return BasePromotionShopWidget::TryValidatePromotion();
}

void MultipleBundlesPromotionShopWidget::BuildProducts() {
    const auto& products = PromotionData->ProductsData;
    for (size_t i = 0; i < _productWidgets.size(); ++i) {
        const Ref<ProductWidget>& widget = _productWidgets[i];
        if (!widget)
            continue;
        // With three cards and two products, cards 0 and 1 are filled and card 2 is hidden.
        // Products beyond the last card get no card.
        const bool shown = i < products.size();
        // Set in both directions, so a card hidden for a short promotion comes back when a longer
        // one is built.
        widget->Owner().SetActive(shown);
        if (shown)
            widget->SetData(products[i]);
    }
}

bool MultipleBundlesPromotionShopWidget::ShouldShowAddedValueLabel() const {
    // The sign is tested before the cast to an unsigned type. For two products, indexes 0 and 1
    // pass, while -1 and 2 mean no badge.
    if (!PromotionData || _moreValueBundleIndex < 0 ||
        static_cast<size_t>(_moreValueBundleIndex) >= PromotionData->ProductsData.size())
        return false;
    const Shared<Tarnox::ProductData>& bundle = PromotionData->ProductsData[_moreValueBundleIndex];
    // A null bundle is not treated as owned; the decision then falls to the base class.
    if (bundle && AppManagers::Shop().IsProductOwned(*bundle))
        return false;
    return BasePromotionShopWidget::ShouldShowAddedValueLabel();
}

VORN_REFLECT(MultipleBundlesPromotionShopWidget, BasePromotionShopWidget) {
    FIELDS(_productWidgets, _mustMatchProductCount, _moreValueBundleIndex);
}

} // namespace VORN::Tarnox
