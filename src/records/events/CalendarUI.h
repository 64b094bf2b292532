#pragma once

#include <string>

namespace VORN::Tarnox {

/// A calendar's pictures and text keys.
struct CalendarUI {
    std::string AccesPointIcon;    ///< An image asset id.
    std::string HeaderImage;       ///< An image asset id: the popup's picture.
    std::string HeaderTitleKey;    ///< A text key.
    std::string SubtitleKey;       ///< A text key.
    std::string MegaRewardKey;     ///< A text key; nothing reads it yet.
    std::string DailyGiftTitleKey; ///< A text key: the title under the home screen's calendar button.
    std::string ColorSchemaId;     ///< A colour scheme's id, as "colorSchema".
};

} // namespace VORN::Tarnox
