/*
 * Shows the first product of a promotion in a product card on top of the base tile. Validation
 * refuses a promotion without products, so BuildProducts can take the first one directly. A
 * purchase tap on the card goes to the same handler as a tap on the tile, so both run the
 * promotion's action. Cleanup and render setup are passed on to the card after the base has run.
 */
#include "meta/store/promotions/DefaultPromotionShopWidget.h"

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
#include "records/economy/ShopWidgetData.h"
#include "records/menus/InGameNotificationsHelper.h"
#include "ui/images/ImageLoader.h"
#include "ui/localization/LocalizationManager.h"
#include "ui/schemas/UIElementColorReceiver.h"
#include "ui/text/BaseLocalized.h"
#include "ui/text/UITimeUpdater.h"
#include "ui/widgets/VORNButton.h"

namespace VORN::Tarnox {

void DefaultPromotionShopWidget::CleanupElement() {
    BasePromotionShopWidget::CleanupElement();
    if (_productWidget)
        _productWidget->Cleanup();
}

void DefaultPromotionShopWidget::SetRenderElements(Ref<Camera> renderCamera, Ref<Transform> modelRoot,
                                                   Ref<Camera> orthoCamera, Delegate<bool> onViewportCatcherChange) {
    // renderCamera and modelRoot are copied for the base because the card takes them below; they
    // are moved only at that last use.
    BasePromotionShopWidget::SetRenderElements(renderCamera, modelRoot, std::move(orthoCamera),
                                               std::move(onViewportCatcherChange));
    if (_productWidget)
        _productWidget->SetRenderElements(std::move(renderCamera), std::move(modelRoot));
}

// The path is built from the promotion id of the cell, so it can be asked for before the tile has
// been built with that data.
std::string DefaultPromotionShopWidget::GetBreadcrumbNotificationPath(const Tarnox::ShopWidgetData& data) {
    return InGameNotificationsHelper::StoreLimitedTimeProducts(data.Promotion);
}

bool DefaultPromotionShopWidget::TryValidatePromotion() {
    // This has to come before the base check: BuildProducts calls front() on this list, which is
    // undefined when it is empty. Returning false makes BuildPromotion stop before it gets there.
    if (PromotionData->ProductsData.empty()) {
        AppLegacyLoggers::Instance().UI.Error(
            Format("Promotion {0} has no products! It that's intended, it shouldn't use widget {1}", PromotionData->ID,
                   Owner().Name()));
        return false;
    }
    return BasePromotionShopWidget::TryValidatePromotion();
}

void DefaultPromotionShopWidget::BuildProducts() {
    // The card's product argument is ignored, since the action belongs to the promotion as a
    // whole. The handler is virtual, so a subclass override also receives taps from the card. The
    // lambda holds a plain this pointer, so the card must not call it after the tile is gone.
    if (_productWidget)
        _productWidget->SetData(PromotionData->ProductsData.front(),
                                [this](const Shared<Tarnox::ProductData>&) { HandleOnClickPromotionButton(); });
}

VORN_REFLECT(DefaultPromotionShopWidget, BasePromotionShopWidget) {
    FIELDS(_productWidget);
}

} // namespace VORN::Tarnox
