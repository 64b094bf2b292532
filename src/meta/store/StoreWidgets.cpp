#include "meta/store/StoreWidgets.h"

#include "core/Reflect.h"

namespace VORN::Tarnox {

VORN_REFLECT(EndRunBanner, Component) {}
VORN_REFLECT(PromotionsButtonWidget, Component) {}

} // namespace VORN::Tarnox
