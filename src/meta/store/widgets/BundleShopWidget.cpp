/*
 * Decides whether a bundle's tile is shown. An ordinary bundle leaves the answer to the product
 * tile, while a value pack is shown when its cell's product is the one that ShopManager names as
 * next.
 */
#include "meta/store/widgets/BundleShopWidget.h"

#include "core/Format.h"
#include "core/Reflect.h"
#include "engine/ui/Image.h"
#include "foundation/logging/AppLegacyLoggers.h"
#include "meta/economy/ShopManager.h"
#include "meta/economy/purchase/PriceDisplay.h"
#include "meta/rewards/widgets/RewardItemWidget.h"
#include "meta/scheduler/SchedulerManager.h"
#include "meta/store/widgets/PromotionInfoWidget.h"
#include "meta/store/widgets/ThumbnailsElasticRowWidget.h"
#include "records/AppManagers.h"
#include "records/economy/ProductData.h"
#include "records/economy/PromotionData.h"
#include "records/economy/ShopData.h"
#include "records/economy/ShopWidgetData.h"
#include "ui/images/ImageLoader.h"
#include "ui/localization/LocalizationManager.h"
#include "ui/text/BaseLocalized.h"
#include "ui/text/UITimeUpdater.h"
#include "ui/widgets/VORNButton.h"

namespace VORN::Tarnox {

bool BundleShopWidget::ShouldShowWidget(const Tarnox::ShopWidgetData& data) {
    if (!_isValuePack)
        return ProductShopWidget::ShouldShowWidget(data);
    const Shared<Tarnox::ProductData> next = ShopManager::GetNextValuePackProduct();
    const Shared<Tarnox::ProductData> own = data.Product();
    // Ids are compared rather than pointers, so two records of one product match. With no next
    // pack, or no product in the cell, the tile stays hidden.
    return next && own && next->Id == own->Id;
}
VORN_REFLECT(BundleShopWidget, ProductShopWidget) {
    FIELDS(_isValuePack);
}

} // namespace VORN::Tarnox
