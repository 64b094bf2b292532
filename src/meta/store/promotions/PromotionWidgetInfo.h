#pragma once

#include "meta/store/widgets/ShopWidget.h"

namespace VORN::Tarnox {

/// One promotion tile of a group, as the group built it.
struct PromotionWidgetInfo {
    Ref<ShopWidget> WidgetTemplate;
    Ref<ShopWidget> WidgetInstance; ///< Null until built.
    Shared<Tarnox::ShopWidgetData> WidgetData;
    int LocalIndex = -1; ///< Its place among the tiles of its size.
};

} // namespace VORN::Tarnox
