/*
 * Registers the popup banner base for reflection, with no fields listed.
 */
#include "meta/store/promotions/PromotionPopupBanner.h"

#include "core/Reflect.h"

namespace VORN::Tarnox {

VORN_REFLECT(PromotionPopupBanner, Component) {}

} // namespace VORN::Tarnox
