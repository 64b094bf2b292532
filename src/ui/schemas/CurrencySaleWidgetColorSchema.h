/*
 * Defines the look of a currency sale widget: the base promotion look plus colours for banners,
 * product text, price and timer.
 */
#pragma once

#include "ui/schemas/BasePromoWidgetColorSchema.h"
#include "ui/schemas/TimerColorData.h"
#include "ui/text/LabelFontData.h"

namespace VORN::Tarnox {

struct CurrencySaleWidgetColorSchema : BasePromoWidgetColorSchema {
    Color BannerBg = Colors::Clear;
    Color BannerText = Colors::Clear;
    Color PurchasedBannerBg = Colors::Clear;
    Color PurchasedBannerText = Colors::Clear;
    Color ProductText = Colors::Clear;
    Color DiscountProductText = Colors::Clear;
    Color CrossingOut = Colors::Clear;
    LabelFontData PriceFontData;
    LabelFontData InspectFontData;
    Color PurchaseDisplayBackgroundColor = Colors::Clear;
    // A plain colour, held apart from the inherited Headline, which is a LabelFontData.
    Color HeadlineText = Colors::Clear;
    Color DescriptionText = Colors::Clear;
    Shared<Tarnox::TimerColorData> TimerColorData;
};

} // namespace VORN::Tarnox
