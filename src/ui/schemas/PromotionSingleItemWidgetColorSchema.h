/*
 * Defines the look of a promotion for one item, with a background, ribbon colour and label style
 * for the price and a second set for the owned state.
 */
#pragma once

#include "ui/schemas/RewardContainerColorData.h"
#include "ui/schemas/StripedBackgroundColorData.h"
#include "ui/schemas/UIColorSchema.h"
#include "ui/text/LabelFontData.h"

namespace VORN::Tarnox {

struct PromotionSingleItemWidgetColorSchema : UIColorSchema {
    Shared<RewardContainerColorData> RewardColorData;
    LabelFontData PriceFontData;
    Shared<StripedBackgroundColorData> BgColorData;
    Color PriceRibbonColor = Colors::Clear;
    Shared<StripedBackgroundColorData> OwnedBgColorData;
    LabelFontData LabelOwnedFontData;
    Color OwnedRibbonColor = Colors::Clear;
};

} // namespace VORN::Tarnox
