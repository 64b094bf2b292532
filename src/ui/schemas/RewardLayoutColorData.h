/*
 * Defines a reward layout's look: a base colour, clear at first, and a label style.
 */
#pragma once

#include "ui/schemas/ColorData.h"
#include "ui/text/LabelFontData.h"

namespace VORN::Tarnox {

struct RewardLayoutColorData : ColorData {
    Color BaseColor = Colors::Clear;
    LabelFontData LabelFontColor;
};

} // namespace VORN::Tarnox
