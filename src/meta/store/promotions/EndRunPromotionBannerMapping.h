#pragma once

#include "meta/shared/purchase/PurchaseFlowController.h"
#include "meta/store/promotions/EndRunSingleProductPromoWidget.h"
#include "records/economy/EndRunBannerDisplayData.h"

namespace VORN::Tarnox {

/// The template that shows an end-run banner of one kind.
struct EndRunPromotionBannerMapping {
    PromotionEndRunBannerWidgetType Type = PromotionEndRunBannerWidgetType::Default;
    Ref<EndRunSingleProductPromoWidget> WidgetTemplate;
};

} // namespace VORN::Tarnox
