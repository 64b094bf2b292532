/*
 * Adds a discount badge, a timer, price and inspect labels and a ribbon to the base promotion
 * look.
 */
#pragma once

#include "ui/schemas/BasePromoWidgetColorSchema.h"
#include "ui/schemas/DiscountBadgeColorData.h"
#include "ui/schemas/TimerColorData.h"
#include "ui/text/LabelFontData.h"

namespace VORN::Tarnox {

struct PromotionWidgetColorSchema : BasePromoWidgetColorSchema {
    // Qualified with Tarnox:: because the field hides the type of the same name.
    Shared<Tarnox::DiscountBadgeColorData> DiscountBadgeColorData;
    Shared<Tarnox::TimerColorData> TimerColorData;
    LabelFontData PriceFontData;
    LabelFontData InspectFontData;
    Color PurchaseDisplayBackgroundColor = Colors::Clear;
    Color RibbonBackgroundColor = Colors::Clear;
    LabelFontData RibbonFontData;
};

} // namespace VORN::Tarnox
