/*
 * Holds the label style of a reward's name.
 */
#pragma once

#include "ui/schemas/ColorData.h"
#include "ui/text/LabelFontData.h"

namespace VORN::Tarnox {

struct RewardContainerColorData : ColorData {
    LabelFontData RewardNameFontColor;
};

} // namespace VORN::Tarnox
