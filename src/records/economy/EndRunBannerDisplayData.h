/*
 * Describes a promotion on the end-of-run banner: the base's images and call to action, plus a
 * sub-type.
 */
#pragma once

#include "records/economy/BasePromotionDisplayData.h"

namespace VORN::Tarnox {

enum class PromotionEndRunBannerWidgetType { Default, SingleProduct, MixedContent };

struct EndRunBannerDisplayData : BasePromotionDisplayData {
    // The return type needs `Tarnox::` because the method has the same name as the enum.
    Tarnox::DisplayInfoType DisplayInfoType() const override { return DisplayInfoType::EndRunBanner; }

    /// An unknown name reads as `Default`.
    PromotionEndRunBannerWidgetType SubType = PromotionEndRunBannerWidgetType::Default;
};

} // namespace VORN::Tarnox
