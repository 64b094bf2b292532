/*
 * Pairs a background colour with a label's whole font style, which is held in TextColor.
 */
#pragma once

#include "ui/schemas/ColorData.h"
#include "ui/text/LabelFontData.h"

namespace VORN::Tarnox {

struct BackgroundLabelColorData : ColorData {
    Color BackgroundColor = Colors::Clear;
    LabelFontData TextColor;
};

} // namespace VORN::Tarnox
