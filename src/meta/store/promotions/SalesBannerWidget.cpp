/*
 * Finds the promotion that a currency sale banner shows. The base's own lookup comes first, and
 * only when it finds none does the widget search the ad hoc promotions for one that is valid for
 * the shop, has a currency banner display and sells the widget's currency. No result is kept here
 * between calls, so the search runs afresh each time.
 */
#include "meta/store/promotions/SalesBannerWidget.h"

#include "content/gamedata/GameDataManager.h"
#include "core/Format.h"
#include "core/Reflect.h"
#include "foundation/logging/AppLegacyLoggers.h"
#include "meta/economy/ShopManager.h"
#include "meta/scheduler/SchedulerManager.h"
#include "records/AppManagers.h"
#include "records/economy/PromotionData.h"
#include "records/economy/PromotionDataCollection.h"
#include "records/economy/ScheduledPromotionData.h"
#include "records/economy/ShopData.h"
#include "records/economy/ShopWidgetData.h"
#include "ui/schemas/UIElementColorReceiver.h"
#include "ui/text/BaseLocalized.h"
#include "ui/text/UITimeUpdater.h"

namespace VORN::Tarnox {
namespace {

bool SellsCurrency(const ProductData& product, CurrencyType currencyType) {
    // Looks at the main item alone: coins that come as an extra beside another main item don't
    // make the product a currency pack.
    const Shared<RewardItemData> item = product.GetMainItem();
    return item && item->GetCurrencyType() == currencyType;
}
} // namespace

Shared<ScheduledPromotionData> SalesBannerWidget::FindValidPromotionData(const Tarnox::ShopWidgetData& data) const {
    if (Shared<ScheduledPromotionData> promotion = PromotionBannerWidget::FindValidPromotionData(data))
        return promotion;
    for (const Shared<ScheduledPromotionData>& scheduled : GameDataManager::Instance().Promotions()->AdHocPromotions) {
        if (!scheduled || !ShopManager::IsValidPromotion(*scheduled, DisplayInfoType::ShopWidget))
            continue;
        const PromotionData& promotion = *scheduled->PromotionData;
        if (promotion.ShopPromotionDisplayData.empty() ||
            !promotion.GetShopDisplayDataBySubtype(PromotionShopWidgetType::CurrencyBanner))
            continue;
        // One matching product is enough, and the first such promotion in list order wins over
        // later ones.
        if (std::ranges::any_of(promotion.ProductsData, [&](const Shared<Tarnox::ProductData>& product) {
                return product && SellsCurrency(*product, _currencyType);
            }))
            return scheduled;
    }
    return nullptr;
}

VORN_REFLECT(SalesBannerWidget, PromotionBannerWidget) {
    FIELDS(_currencyType);
}

} // namespace VORN::Tarnox
