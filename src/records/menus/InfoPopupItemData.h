#pragma once

#include <string>

namespace VORN::Tarnox {

/// One page of a how-to-play popup.
struct InfoPopupItemData {
    std::string TitleKey; ///< Text key of the page's title; empty for none.
    std::string TextKey;  ///< Required. Text key of the page's text.
    std::string Icon;     ///< The image asset id; empty for none.
};

} // namespace VORN::Tarnox
