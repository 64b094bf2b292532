/*
 * Lists the badge, timer, price, inspect and ribbon fields for reflection; headline, description
 * and backgrounds belong to the base.
 */
#include "ui/schemas/PromotionWidgetColorSchema.h"

#include "core/Reflect.h"

namespace VORN::Tarnox {

VORN_REFLECT(PromotionWidgetColorSchema, BasePromoWidgetColorSchema) {
    FIELDS(DiscountBadgeColorData, TimerColorData, PriceFontData, InspectFontData, PurchaseDisplayBackgroundColor,
           RibbonBackgroundColor, RibbonFontData);
}

} // namespace VORN::Tarnox
