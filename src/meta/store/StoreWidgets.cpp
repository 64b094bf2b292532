#include "meta/store/StoreWidgets.h"

#include "core/Reflect.h"
#include "meta/store/NotEnoughCurrencySystem.h"

namespace VORN::Tarnox {

VORN_REFLECT(EndRunBanner, Component) {}
VORN_REFLECT(PromotionsButtonWidget, Component) {}
VORN_REFLECT(NotEnoughCurrencySystem, AssetSystem) {}

} // namespace VORN::Tarnox
