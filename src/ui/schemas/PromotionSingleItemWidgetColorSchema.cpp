/*
 * Lists the single-item look's fields for reflection, with UIColorSchema as direct base rather
 * than the promotion schemas.
 */
#include "ui/schemas/PromotionSingleItemWidgetColorSchema.h"

#include "core/Reflect.h"

namespace VORN::Tarnox {

VORN_REFLECT(PromotionSingleItemWidgetColorSchema, UIColorSchema) {
    FIELDS(RewardColorData, PriceFontData, BgColorData, PriceRibbonColor, OwnedBgColorData, LabelOwnedFontData,
           OwnedRibbonColor);
}

} // namespace VORN::Tarnox
