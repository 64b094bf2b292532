/*
 * Decides the visibility of the limited deals banner from the shop as a whole: the cell's own data
 * is not read, so two cells asking at the same moment get the same answer.
 */
#include "meta/store/promotions/LimitedDealsBannerWiget.h"

#include "content/gamedata/GameDataManager.h"
#include "core/Reflect.h"
#include "meta/economy/ShopManager.h"
#include "meta/scheduler/SchedulerManager.h"
#include "records/AppManagers.h"
#include "records/economy/PromotionData.h"
#include "records/economy/ShopData.h"
#include "records/economy/ShopWidgetData.h"
#include "ui/schemas/UIElementColorReceiver.h"
#include "ui/text/BaseLocalized.h"
#include "ui/text/UITimeUpdater.h"

namespace VORN::Tarnox {

// Asked afresh at each call, with nothing cached here.
bool LimitedDealsBannerWiget::ShouldShowWidget(const Tarnox::ShopWidgetData& /*data*/) {
    return AppManagers::Shop().IsAnyPromotionShopWidgetActive(PromotionShopWidgetType::Default);
}

VORN_REFLECT(LimitedDealsBannerWiget, BannerShopWidget) {}

} // namespace VORN::Tarnox
