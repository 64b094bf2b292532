/*
 * Defines a thumbnail's base colour, gradient, glow and label style; the colours all start clear.
 */
#pragma once

#include "ui/schemas/ColorData.h"
#include "ui/text/LabelFontData.h"

namespace VORN::Tarnox {

struct ThumbnailColorData : ColorData {
    Color BaseColor = Colors::Clear;
    Color GradientTop = Colors::Clear;
    Color GradientBottom = Colors::Clear;
    Color Glow = Colors::Clear;
    LabelFontData TextFontData;
};

} // namespace VORN::Tarnox
