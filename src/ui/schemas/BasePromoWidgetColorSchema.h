/*
 * Holds the headline and description styles and the list of striped backgrounds that promo schemas
 * build on.
 */
#pragma once

#include "ui/schemas/StripedBackgroundColorData.h"
#include "ui/schemas/UIColorSchema.h"
#include "ui/text/LabelFontData.h"

namespace VORN::Tarnox {

struct BasePromoWidgetColorSchema : UIColorSchema {
    LabelFontData Headline;
    LabelFontData Description;
    std::vector<Shared<StripedBackgroundColorData>> BackgroundColorsData;
};

} // namespace VORN::Tarnox
