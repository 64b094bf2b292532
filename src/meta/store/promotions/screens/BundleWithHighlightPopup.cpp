/*
 * Adds a large view of one item to the single product popup. The base fills the product first;
 * then the first item of the promotion's first product goes to the highlight widget, after its
 * camera and model root have been set. Missing products or items are logged and leave the
 * highlight as it was.
 */
#include "meta/store/promotions/screens/BundleWithHighlightPopup.h"

#include "content/gamedata/GameDataManager.h"
#include "core/EngineLog.h"
#include "core/Reflect.h"
#include "foundation/common/SystemProvider.h"
#include "foundation/logging/AppLegacyLoggers.h"
#include "meta/crew/BoardsManager.h"
#include "meta/crew/CharactersManager.h"
#include "meta/economy/ShopManager.h"
#include "meta/economy/purchase/PriceDisplay.h"
#include "meta/economy/season/SeasonStatus.h"
#include "meta/multipliers/AddedMultiplierWidget.h"
#include "meta/rewards/RewardViewSystem.h"
#include "meta/rewards/widgets/RewardItemWidget.h"
#include "meta/store/promotions/PromotionsHelper.h"
#include "meta/store/widgets/ProductWidget.h"
#include "records/AppCore.h"
#include "records/AppManagers.h"
#include "records/economy/ProductData.h"
#include "records/economy/PromotionData.h"
#include "ui/UIManager.h"
#include "ui/images/ImageLoader.h"
#include "ui/localization/LocalizationManager.h"
#include "ui/schemas/UIElementColorReceiver.h"
#include "ui/text/BaseLocalized.h"
#include "ui/text/UITimeUpdater.h"
#include "ui/widgets/VORNButton.h"

namespace VORN::Tarnox {

void BundleWithHighlightPopup::SetProducts() {
    SingleProductPromotionPopup::SetProducts();
    // The highlight is optional: without its widget the popup works as a plain single product
    // popup, and no warning is logged.
    if (!_highlightedItemWidget)
        return;
    if (_promotionData->ProductsData.empty() || !_promotionData->ProductsData.front()) {
        AppLegacyLoggers::Instance().UI.Warning(
            "BundleWithHighlightPopup - Promotion contains no products or haven't been initialized.");
        return;
    }
    // Only the front product and its front item count, so the order of the items in the data
    // decides which one is highlighted.
    const ProductData& product = *_promotionData->ProductsData.front();
    if (product.Items.empty() || !product.Items.front()) {
        AppLegacyLoggers::Instance().UI.Warning("BundleWithHighlightPopup - Promotion product needs at least 1 item!");
        return;
    }
    // Unset, the widget keeps the camera and the root it was authored with.
    if (_3dRenderCamera && _3dModelRoot)
        _highlightedItemWidget->SetRenderElements(_3dRenderCamera, _3dModelRoot);
    // Follows the render elements, so that the item is set with its camera and model root already
    // in place.
    _highlightedItemWidget->SetData(*product.Items.front(), false, true);
}

VORN_REFLECT(BundleWithHighlightPopup, SingleProductPromotionPopup) {
    FIELDS(_highlightedItemWidget, _3dModelRoot, _3dRenderCamera);
}

} // namespace VORN::Tarnox
