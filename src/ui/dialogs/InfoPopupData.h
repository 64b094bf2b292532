/*
 * Carries the popup's content as text keys and an image id, not as ready texts or loaded images.
 */
#pragma once

#include "records/menus/InfoPopupItemData.h"

#include <optional>
#include <vector>

namespace VORN::Tarnox {

struct InfoPopupData {
    std::string TitleTextKey;
    std::string SpeechBubbleTextKey; ///< Empty hides the bubble.
    std::string TitleImageId;
    std::optional<std::vector<InfoPopupItemData>> Items;
};

} // namespace VORN::Tarnox
