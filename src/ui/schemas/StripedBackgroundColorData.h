/*
 * Defines the colours of a striped background, one for each edge, shadow, gradient end and layer
 * that its receiver paints.
 */
#pragma once

#include "core/Math.h"
#include "ui/schemas/ColorData.h"

namespace VORN::Tarnox {

struct StripedBackgroundColorData : ColorData {
    Color Outline = Colors::Clear;
    Color ShadowBottom = Colors::Clear;
    Color ShadowLeft = Colors::Clear;
    Color ShadowRight = Colors::Clear;
    // Starts visible, as do the background shadow, stripes and glow.
    Color HighlightTop = Colors::White;
    Color backgroundShadow = Colors::Black;
    Color GradientTop = Colors::Clear;
    Color GradientBottom = Colors::Clear;
    Color Stripes = Colors::White;
    Color Glow = Colors::White;
};

} // namespace VORN::Tarnox
