#pragma once

#include "records/economy/BasePromotionDisplayData.h"

#include <string>

namespace VORN::Tarnox {

enum class PromotionPopupType { Default, BundleWithHighlight, SingleProduct, ThreeSeparateItems, TwoBundles };

struct PopupPromotionDisplayData : BasePromotionDisplayData {
    Tarnox::DisplayInfoType DisplayInfoType() const override { return DisplayInfoType::Popup; }

    int MainScreenCooldownSeconds = 0; ///< With 0 the popup never opens by itself.
    std::string BannerType;            ///< Names the banner's look; empty for none.
    /// Which popup; `Default` picks by the number of products. Unknown names read as `Default`.
    PromotionPopupType SubType = PromotionPopupType::Default;
};

} // namespace VORN::Tarnox
