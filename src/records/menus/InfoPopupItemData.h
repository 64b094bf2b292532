#pragma once

#include <string>

namespace VORN::Tarnox {

/// One page of a how-to-play popup.
struct InfoPopupItemData {
    std::string TitleKey;
    std::string TextKey;
    std::string Icon;
};

} // namespace VORN::Tarnox
