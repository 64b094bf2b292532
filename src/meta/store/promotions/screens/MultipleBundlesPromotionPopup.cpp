/*
 * Fills a row of product cards from a promotion and lets each card start its own purchase. The
 * base takes the state and draws the texts and banner, and then the cards are matched to the
 * products by position. The purchase runs through the base's flow controller, which the base ticks
 * on update; its callback redraws the popup and the cards.
 */
#include "meta/store/promotions/screens/MultipleBundlesPromotionPopup.h"

#include "content/gamedata/GameDataManager.h"
#include "core/EngineLog.h"
#include "core/Format.h"
#include "core/Reflect.h"
#include "foundation/common/SystemProvider.h"
#include "foundation/logging/AppLegacyLoggers.h"
#include "meta/base/popups/PopupManager.h"
#include "meta/crew/BoardsManager.h"
#include "meta/crew/CharactersManager.h"
#include "meta/crew/ItemPanelStateInfo.h"
#include "meta/economy/ShopManager.h"
#include "meta/economy/purchase/PriceDisplay.h"
#include "meta/economy/season/SeasonHuntPanelStateInfo.h"
#include "meta/economy/season/SeasonStatus.h"
#include "meta/multipliers/AddedMultiplierWidget.h"
#include "meta/multipliers/ScoreMultiplierManager.h"
#include "meta/rewards/RewardViewSystem.h"
#include "meta/rewards/widgets/RewardItemWidget.h"
#include "meta/scheduler/SchedulerManager.h"
#include "meta/store/promotions/ProductPromotionStateInfo.h"
#include "meta/store/promotions/PromotionsHelper.h"
#include "meta/store/widgets/ProductWidget.h"
#include "records/AppCore.h"
#include "records/AppManagers.h"
#include "records/economy/ProductData.h"
#include "records/economy/PromotionData.h"
#include "records/time/AppTime.h"
#include "ui/UIManager.h"
#include "ui/images/ImageLoader.h"
#include "ui/localization/LocalizationManager.h"
#include "ui/schemas/UIElementColorReceiver.h"
#include "ui/text/BaseLocalized.h"
#include "ui/text/UITimeUpdater.h"
#include "ui/widgets/VORNButton.h"

namespace VORN::Tarnox {

void MultipleBundlesPromotionPopup::ApplyStateInfo(const Shared<StateInfo>& stateInfo) {
    PromotionPopup::ApplyStateInfo(stateInfo);
    // Must follow the base call, which resolves the promotion that the cards are filled from.
    SetProducts();
}

bool MultipleBundlesPromotionPopup::ShouldShowAddedValueLabel() const {
    // An index outside the products turns the label off: with two products, -1 and 2 both give
    // false. The base's refresh asks this before the cards are filled, so it relies on the
    // promotion data alone.
    if (!_promotionData || _moreValueBundleIndex < 0 ||
        static_cast<size_t>(_moreValueBundleIndex) >= _promotionData->ProductsData.size())
        return false;
    const Shared<ProductData>& product = _promotionData->ProductsData[_moreValueBundleIndex];
    // Once the marked bundle is owned its added value is no longer advertised, whatever amount the
    // promotion names.
    return product && !AppManagers::Shop().IsProductOwned(*product) && PromotionPopup::ShouldShowAddedValueLabel();
}

void MultipleBundlesPromotionPopup::SetProducts() {
    if (!_promotionData) {
        AppLegacyLoggers::Instance().UI.Error(Format("Promotion {0} has not been initialized.",
                                                     _scheduledPromotionData ? _scheduledPromotionData->ID : ""));
        return;
    }
    const std::vector<Shared<ProductData>>& products = _promotionData->ProductsData;
    // With the strict count, three products for two cards log an error and leave the cards
    // untouched.
    if (_mustMatchProductCount && products.size() != _productWidgets.size()) {
        AppLegacyLoggers::Instance().UI.Error(Format("Promotion {0} should have {1} products for popup: {2}.",
                                                     _promotionData->ID, _productWidgets.size(), Owner().Name()));
        return;
    }
    for (size_t i = 0; i < _productWidgets.size(); ++i) {
        if (!_productWidgets[i])
            continue;
        // Without the strict count, surplus cards are hidden and surplus products are dropped: one
        // product on two cards hides the second card, and three products on two cards lose the
        // third. A null product hides its card too.
        const bool filled = i < products.size() && products[i];
        _productWidgets[i]->Owner().SetActive(filled);
        if (filled)
            _productWidgets[i]->SetData(products[i], {this, &MultipleBundlesPromotionPopup::TryPurchase});
    }
}

void MultipleBundlesPromotionPopup::TryPurchase(const Shared<ProductData>& product) {
    _purchaseFlowController.DoPurchase(product,
                                       {this,
                                        [this] {
                                            // Redraws the texts, so that the sale label goes if
                                            // the marked bundle is now owned. The cards are
                                            // refreshed separately, because this call doesn't
                                            // reach them.
                                            Refresh();
                                            for (const Ref<ProductWidget>& widget : _productWidgets)
                                                if (widget)
                                                    widget->Refresh();
                                        }},
                                       {}, RewardOrigin::Default, RewardPlacement::Store, true);
}

VORN_REFLECT(MultipleBundlesPromotionPopup, PromotionPopup) {
    FIELDS(_productWidgets, _mustMatchProductCount, _moreValueBundleIndex);
}

} // namespace VORN::Tarnox
