#include "meta/store/StoreWidgets.h"

#include "core/Reflect.h"
#include "meta/store/NotEnoughCurrencySystem.h"
#include "meta/store/RewardViewSystem.h"

namespace VORN::Tarnox {

VORN_REFLECT(EndRunBanner, Component) {}
VORN_REFLECT(PromotionsButtonWidget, Component) {}
VORN_REFLECT(NotEnoughCurrencySystem, AssetSystem) {}
VORN_REFLECT(RewardViewSystem, AssetSystem) {}

} // namespace VORN::Tarnox
