#pragma once

#include "core/Type.h"
#include "meta/shared/purchase/PurchaseFlowController.h"
#include "meta/store/promotions/EndRunSingleProductPromoWidget.h"
#include "records/economy/EndRunBannerDisplayData.h"

namespace VORN::Tarnox {

/// The template that shows an end-run banner of one kind.
struct EndRunPromotionBannerMapping {
    PromotionEndRunBannerWidgetType Type = PromotionEndRunBannerWidgetType::Default;
    Ref<EndRunSingleProductPromoWidget> WidgetTemplate;

    /// The name of its kind, by which an author tells the rows apart.
    std::string ID() const { return EnumName(Type); }
};

} // namespace VORN::Tarnox
