/*
 * Lists for reflection the fields this schema adds; the headline, description and backgrounds
 * belong to BasePromoWidgetColorSchema, named as its base.
 */
#include "ui/schemas/CurrencySaleWidgetColorSchema.h"

#include "core/Reflect.h"

namespace VORN::Tarnox {

VORN_REFLECT(CurrencySaleWidgetColorSchema, BasePromoWidgetColorSchema) {
    FIELDS(BannerBg, BannerText, PurchasedBannerBg, PurchasedBannerText, ProductText, DiscountProductText, CrossingOut,
           PriceFontData, InspectFontData, PurchaseDisplayBackgroundColor, HeadlineText, DescriptionText,
           TimerColorData);
}

} // namespace VORN::Tarnox
