#pragma once

#include "records/economy/BasePromotionDisplayData.h"

#include <string>

namespace VORN::Tarnox {

enum class PromotionShopWidgetType { Default, CurrencyPack, CurrencyBanner };

struct ShopPromotionDisplayData : BasePromotionDisplayData {
    Tarnox::DisplayInfoType DisplayInfoType() const override { return DisplayInfoType::ShopWidget; }

    PromotionShopWidgetType SubType = PromotionShopWidgetType::Default; ///< An unknown name reads as `Default`.
    std::string Widget;                                                 ///< Names the widget's template.
};

} // namespace VORN::Tarnox
