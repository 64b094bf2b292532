#pragma once

#include "core/Ref.h"
#include "ui/navigation/StateInfo.h"

#include <string>

namespace VORN::Tarnox {

struct ProductData;

/// The payload of "ui_multiplier_upgrade_popup_view": the product to sell, and the text keys of its header and
/// description.
struct MultiplierUpgradeStateInfo : StateInfo {
    Shared<ProductData> Product;
    std::string Text;
    std::string Description;
};

} // namespace VORN::Tarnox
