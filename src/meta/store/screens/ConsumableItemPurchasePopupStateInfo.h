#pragma once

#include "core/Ref.h"
#include "ui/navigation/StateInfo.h"

namespace VORN::Tarnox {

struct ProductData;

/// The payload of "ui_consumable_inspect_popup_view": the product to sell.
struct ConsumableItemPurchasePopupStateInfo : StateInfo {
    Shared<ProductData> Product;
};

} // namespace VORN::Tarnox
