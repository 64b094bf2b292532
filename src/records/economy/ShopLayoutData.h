#pragma once

#include "records/content/KeyReference.h"
#include "records/economy/ShopWidgetData.h"

namespace VORN::Tarnox {

/// One section of a page.
struct ShopLayoutData {
    std::string Layout;                          ///< The kind of section.
    std::string Identifier;                      ///< Names the section.
    std::vector<Shared<ShopWidgetData>> Widgets; ///< Required; its cells, in order.
};

} // namespace VORN::Tarnox
